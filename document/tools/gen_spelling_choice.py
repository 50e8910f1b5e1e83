#!/usr/bin/env python3
"""Writes the documents of the spelling choice games: game14.json (SPELLING TEST), game15.json (DECIDE &
CORRECT), game16.json (SPELLING GAPS, games 16 and 17) and game18.json (4 WORDS, games 18 and 19).

Run from document/: python3 tools/gen_spelling_choice.py. Each file is self-contained: the small art every game
needs (exit button, hearts, bars, cards) is written into each file under the game's own prefix."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))  # docgen lies beside this script
from docgen import (ACCENT, ACCENT2, AMBER, BG, GREEN, MUTED, OUTLINE, RED, TEXT, WHITE, button,  # noqa: E402
                    card, cross, place, text, write_document)

# Root frames of the games (game number + 4).
ROOT_FRAME = {14: 18, 15: 19, 16: 20, 17: 21, 18: 22, 19: 23}
PALE = "#e9e2d0"  # the covers over questions not open yet


def resting(frames, placements):
    # A clip whose only script stops it on frame 1 until its game sends it elsewhere.
    return {"frames": frames, "class": "RestingClip", "rests": [1], "placements": placements}


def static_text(name, x, y, s, w, h, **kw):
    # Captions and labels: never the target of a press.
    return place(name, x, y, mouseEnabled=False, text=text(s, w, h, **kw))


def heart_ops(outline=None):
    ops = [["lineStyle", 3, outline, 1, "round", "round"]] if outline else []
    ops += [["beginFill", RED, 1], ["moveTo", 18, 31], ["curveTo", 1, 20, 2, 10], ["curveTo", 3, 2, 10, 2],
            ["curveTo", 16, 2, 18, 9], ["curveTo", 20, 2, 26, 2], ["curveTo", 33, 2, 34, 10],
            ["curveTo", 35, 20, 18, 31], ["endFill"]]
    return ops + ([["lineStyle", -1]] if outline else [])


def check_ops(cx, cy, r, colour=WHITE, width=4):
    d = r * 0.45
    return [["lineStyle", width, colour, 1, "round", "round"], ["moveTo", cx - d, cy + 0.05 * r],
            ["lineTo", cx - 0.15 * r, cy + d * 0.8], ["lineTo", cx + d, cy - d * 0.7], ["lineStyle", -1]]


def badge(cx, cy, r, right):
    # A green circle with a tick, or a red one with a cross.
    ops = [["beginFill", GREEN if right else RED, 1], ["circle", cx, cy, r], ["endFill"]]
    return ops + (check_ops(cx, cy, r) if right else cross(cx, cy, r * 0.42))


class Game:
    """The symbols of one document file, named with the game's prefix."""

    def __init__(self, prefix):
        self.p = prefix
        self.symbols = {}

    def add(self, name, sym):
        self.symbols[name] = sym
        return name

    def exit_button(self):
        return self.add(self.p + "ExitButton", {"frames": 1, "placements": [
            {"name": "face", "shape": card(0, 0, 44, 44, fill=ACCENT2, line=None, r=14)},
            static_text("label", 0, 8, "✕", 44, 30, size=22, color=WHITE, bold=True, align="center")]})

    def wide_button(self, name, label, w, h, fill=ACCENT):
        return self.add(name, {"frames": 1, "placements": [
            {"name": "face", "shape": card(0, 0, w, h, fill=fill, line=None)},
            static_text("label", 0, (h - 28) // 2, label, w, 28, size=20, color=WHITE, bold=True, align="center")]})

    def bar(self):
        # The intro and transition bar: its width is tweened from 0 to 230.
        return self.add(self.p + "Bar", {"frames": 1, "placements": [
            {"name": "fill", "shape": [["beginFill", ACCENT, 1], ["roundRect", 0, 0, 230, 12, 12], ["endFill"]]}]})

    def hearts(self, name):
        return self.add(name, resting(2, [
            {"name": "heart", "from": 1, "to": 1, "shape": heart_ops()},
            {"name": "heart", "from": 2, "to": 2, "shape": heart_ops(AMBER)}]))

    def wait_screen(self, headline, frame, y=300):
        # The set-up and transition frames: a headline over the filling bar.
        bar = self.p + "Bar"
        return [
            static_text("tf_wait", 0, y, headline, 400, 40, size=28, color=ACCENT, bold=True, align="center")
            | {"from": frame, "to": frame},
            {"name": "track", "from": frame, "to": frame,
             "shape": [["beginFill", OUTLINE, 1], ["roundRect", 85, y + 60, 230, 12, 12], ["endFill"]]},
            place("scaler", 85, y + 60, symbol=bar, **{"from": frame, "to": frame}),
        ]


def span(p, frm, to=None):
    p["from"] = frm
    p["to"] = frm if to is None else to
    return p


def header(g, title, frm, to=None, with_title=True):
    pl = [span(button(place("btnExit", 8, 8, symbol=g.exit_button())), frm, to)]
    if with_title:
        pl.append(span(static_text("tf_title", 60, 14, title, 276, 30, size=22, color=ACCENT, bold=True,
                                   align="center"), frm, to))
    return pl


def stat_card(name, x, w, caption, field, initial, frm, to=None, size=26, y=64):
    """A white card with a caption and a value field."""
    return [
        span({"name": name, "shape": card(x, y, w, 64)}, frm, to),
        span(static_text(name + "Caption", x, y + 5, caption, w, 22, size=16, color=MUTED, bold=True,
                         align="center"), frm, to),
        span(place(field, x, y + 27, mouseEnabled=False,
                   text=text(initial, w, 34, size=size, color=TEXT, bold=True, align="center")), frm, to),
    ]


def life_row(symbol, frm, to=None, x=12, y=138):
    return [span(place("l%d" % i, x + 40 * i, y, symbol=symbol), frm, to) for i in range(5)]


# ---------------------------------------------------------------- game 14, SPELLING TEST

def game14():
    g = Game("g14_")
    g.bar()
    life = g.hearts("Symbol6copy7_594")
    g.add("Symbol3copy6_603", resting(1, [place("l%d" % i, 40 * i, 0, symbol=life) for i in range(5)]))

    # The mark of an answered question: a tick, or a cross for a wrong answer.
    g.add("Symbol15copy7_599", resting(2, [
        {"name": "mark", "from": 1, "to": 1, "shape": badge(13, 13, 13, True)},
        {"name": "mark", "from": 2, "to": 2, "shape": badge(13, 13, 13, False)}]))
    # An answer button's background: neutral, right, wrong.
    def button_back(name, w):
        g.add(name, resting(3, [
            {"name": "face", "from": f, "to": f, "shape": card(0, 0, w, 50, fill=c, line=None, r=14)}
            for f, c in ((1, ACCENT2), (2, GREEN), (3, RED))]))
    button_back("Symbol14copy4_601", 112)
    button_back("g14_ChoiceBack", 78)
    g.add("Symbol7copy4_605", resting(1, [
        place("bc", 0, 0, symbol="Symbol14copy4_601"),
        static_text("tf_letter", 0, 9, "", 112, 32, size=24, color=WHITE, bold=True, align="center")]))
    g.add("Symbol8copy5_606", resting(1, [place("bc", 0, 0, symbol="g14_ChoiceBack")]))

    def panel(name, question, *extra, q_field=None):
        pl = [{"name": "face", "shape": card(0, 0, 376, 96)}]
        if q_field:
            pl.append(static_text(q_field, 12, 8, question, 276, 24, size=16, color=TEXT))
        else:
            pl.append(static_text("tf_question", 12, 8, question, 276, 24, size=16, color=TEXT, bold=True))
        pl += [static_text("tf_current", 284, 5, "", 54, 26, size=18, color=ACCENT, bold=True, align="right"),
               place("tick", 344, 6, symbol="Symbol15copy7_599", mouseEnabled=False)]
        pl += list(extra)
        g.add(name, {"frames": 1, "placements": pl})
        return name

    letter_buttons = [button(place("b%d" % n, 12 + 120 * (n - 1), 38, symbol="Symbol7copy4_605")) for n in (1, 2, 3)]
    panel("g14_CountPanel", "HOW MANY LETTERS?", *letter_buttons)
    panel("g14_LetterPanel", "WHAT IS THE SECOND LETTER?", *letter_buttons, q_field="tfQ")
    panel("g14_SpellingPanel", "IS THIS SPELLING RIGHT?",
          {"name": "wordBox", "shape": card(12, 38, 184, 50, fill=BG, r=12)},
          static_text("tf_word", 12, 48, "", 184, 30, size=20, color=TEXT, bold=True, align="center"),
          button(place("b1", 204, 38, symbol="Symbol8copy5_606")),
          static_text("tf_right", 204, 52, "RIGHT", 78, 24, size=16, color=WHITE, bold=True, align="center"),
          button(place("b2", 286, 38, symbol="Symbol8copy5_606")),
          static_text("tf_wrong", 286, 52, "WRONG", 78, 24, size=16, color=WHITE, bold=True, align="center"))

    # Over the word: what the player should do with it, per state of the round.
    def word_card(caption, colour, line, *extra):
        return [{"name": "face", "shape": card(0, 0, 376, 92, line=line, width=3 if line == GREEN else 2)},
                static_text("tf_caption", 0, 7, caption, 376, 22, size=16, color=colour, bold=True, align="center"),
                *extra]
    hidden = [dict(p, **{"from": f, "to": f}) for f, parts in (
        (1, word_card("REMEMBER THIS WORD", MUTED, OUTLINE)),
        (2, word_card("THE WORD IS HIDDEN", MUTED, OUTLINE,
                      static_text("tf_hidden", 0, 34, "? ? ?", 376, 44, size=32, color=OUTLINE, bold=True,
                                  align="center"))),
        (3, word_card("THE WORD WAS", GREEN, GREEN))) for p in parts]
    g.add("Symbol13copy2_593", resting(3, hidden))

    # The cover over the questions: all three, then the ones not open yet.
    cover = [
        {"name": "face", "from": 1, "to": 1, "shape": card(0, 0, 376, 304, fill=ACCENT, line=None)},
        span(static_text("tf_tap", 0, 58, "TAP HERE", 376, 40, size=30, color=WHITE, bold=True, align="center"), 1),
        span(static_text("tf_hint", 28, 104, "to hide the word and answer three questions about it", 320, 52,
                         size=18, color=WHITE, align="center", wrap=True), 1),
        span(static_text("tf_limit", 0, 186, "+120", 376, 48, size=40, color=AMBER, bold=True, align="center"), 1),
        span(static_text("tf_limitCaption", 0, 236, "POINTS FOR EACH RIGHT ANSWER", 376, 24, size=16, color=WHITE,
                         bold=True, align="center"), 1),
    ]
    for frame, first in ((2, 2), (3, 3)):
        for q in range(first, 4):
            y = 104 * (q - 1)
            cover += [span({"name": "closed%d" % q, "shape": card(0, y, 376, 96, fill=PALE)}, frame),
                      span(static_text("tf_closed%d" % q, 0, y + 34, "QUESTION %d" % q, 376, 28, size=20,
                                       color=MUTED, bold=True, align="center"), frame)]
    g.add("Symbol6copy6_609", {"frames": 4, "placements": cover})

    g.wide_button("g14_NextButton", "NEXT WORD", 200, 52)
    R = 2  # the round frame
    pl = g.wait_screen("GET READY", 1)
    pl += header(g, "SPELLING TEST", R)
    pl += stat_card("roundCard", 12, 96, "WORD", "tf_round", "1", R)
    pl += stat_card("scoreCard", 116, 120, "SCORE", "tf_score", "0", R)
    pl += stat_card("limitCard", 244, 144, "TIME", "tf_limit", "+120", R, size=22)
    pl += [span(place("mcLives", 12, 138, symbol="Symbol3copy6_603"), R),
           span(place("hidden", 12, 180, symbol="Symbol13copy2_593"), R),
           span(place("tf_word", 12, 214, mouseEnabled=False,
                      text=text("", 376, 44, size=32, color=TEXT, bold=True, align="center")), R),
           span(place("o1", 12, 284, symbol="g14_CountPanel"), R),
           span(place("o2", 12, 388, symbol="g14_LetterPanel"), R),
           span(place("o3", 12, 492, symbol="g14_SpellingPanel"), R),
           span(place("blocker", 12, 284, symbol="Symbol6copy6_609"), R),
           span(button(place("btnNext", 100, 602, symbol="g14_NextButton")), R)]
    pl += [span(static_text("tf_round", 0, 250, "ROUND 2", 400, 44, size=32, color=ACCENT, bold=True,
                            align="center"), 3)]
    pl += g.wait_screen("", 3)[1:]
    g.add("game14_589", {"frames": 3, "labels": {"game": 2, "next": 3}, "placements": pl})
    return g, [{"name": "game", "from": ROOT_FRAME[14], "to": ROOT_FRAME[14], "symbol": "game14_589"}]


# ---------------------------------------------------------------- marks of games 15, 18 and 19

def two_run_mark(g, name, cx, cy):
    """Rests on frame 1 (nothing shown); "correct" (frames 2-9) pops a green tick, "wrong" (11-19) a red
    cross; frames 10 and 20 send it back to rest."""
    pl = []
    for start, right in ((2, True), (11, False)):
        for k in range(8):
            r = min(22, 12 + 4 * k)
            pl.append({"name": "mark", "from": start + k, "to": start + k, "shape": badge(cx, cy, r, right)})
    g.add(name, {"frames": 20, "class": "SpellingChoiceMark", "labels": {"correct": 2, "wrong": 11},
                 "placements": pl})


def word_button(g, name, h, size):
    g.add(name, {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 376, h)},
        place("tf", 0, (h - size - 10) // 2, mouseEnabled=False,
              text=text("", 376, size + 10, size=size, color=TEXT, bold=True, align="center"))]})


def intro_bar(frames, w, y, label, label_y, extra_frames=()):
    """A "GET READY" card whose bar fills over `frames` frames."""
    pl = [{"name": "face", "to": frames, "shape": card(0, 0, w, y + 30, fill=ACCENT, line=None)},
          span(static_text("tf_ready", 0, label_y, label, w, 34, size=24, color=WHITE, bold=True, align="center"),
               1, frames),
          {"name": "track", "to": frames,
           "shape": [["beginFill", ACCENT2, 1], ["roundRect", 40, y, w - 80, 12, 12], ["endFill"]]}]
    for f in range(1, frames + 1):
        pl.append({"name": "fill", "from": f, "to": f,
                   "shape": [["beginFill", AMBER, 1], ["roundRect", 40, y, round((w - 80) * f / frames, 1), 12, 12],
                             ["endFill"]]})
    return pl


# ---------------------------------------------------------------- game 15, DECIDE & CORRECT

def game15():
    g = Game("g15_")
    life = g.hearts("g15_Life")
    g.add("Symbol10copy5_622", resting(2, [
        static_text("tf_help", 0, 4, "Is the spelling below right?", 376, 28, size=20, color=ACCENT, bold=True,
                    align="center") | {"from": 1, "to": 1},
        static_text("tf_help", 0, 4, "No! Tap the right spelling below.", 376, 28, size=20, color=RED, bold=True,
                    align="center") | {"from": 2, "to": 2}]))
    two_run_mark(g, "Symbol16copy5_617", 24, 49)
    word_button(g, "g15_WordButton", 64, 24)

    # The judge: intro (1-36), "hide" (37), "restart" (38), "guess" (39), back to "guess" (40).
    g.wide_button("g15_YesButton", "YES", 156, 56, fill=GREEN)
    g.wide_button("g15_NoButton", "NO", 156, 56, fill=RED)
    g.add("g15_JudgeBadge", {"frames": 1, "placements": [
        {"name": "face", "shape": [["beginFill", AMBER, 1], ["circle", 14, 14, 14], ["endFill"]]},
        static_text("tf_q", 0, 3, "?", 28, 24, size=18, color=WHITE, bold=True, align="center")]})
    judge = intro_bar(36, 376, 100, "GET READY", 40)
    judge += [
        span({"name": "face", "shape": card(0, 0, 376, 160)}, 37, 40),
        span(static_text("tf_pick", 0, 62, "PICK THE RIGHT SPELLING", 376, 30, size=20, color=MUTED, bold=True,
                         align="center"), 37),
        span(place("mcTick", 10, 10, symbol="g15_JudgeBadge", mouseEnabled=False), 38, 40),
        span(place("tf_word", 0, 20, mouseEnabled=False,
                   text=text("", 376, 44, size=30, color=TEXT, bold=True, align="center")), 38, 40),
        span(button(place("btnYes", 24, 88, symbol="g15_YesButton")), 38, 40),
        span(button(place("btnNo", 196, 88, symbol="g15_NoButton")), 38, 40),
    ]
    g.add("Symbol2copy21_618", {"frames": 40, "labels": {"hide": 37, "restart": 38, "guess": 39},
                                "placements": judge})

    F = 1
    pl = header(g, "DECIDE & CORRECT", F)
    pl += stat_card("timeCard", 12, 112, "TIME", "tf_word", "75", F)
    pl += stat_card("scoreCard", 132, 136, "SCORE", "tf_score", "0", F)
    pl += stat_card("countCard", 276, 112, "POINTS", "tf_count", "100", F)
    pl += life_row(life, F)
    pl += [place("help", 12, 180, symbol="Symbol10copy5_622"),
           place("mcGuess", 12, 218, symbol="Symbol2copy21_618"),
           place("mcTick2", 330, 213, symbol="Symbol16copy5_617", mouseEnabled=False, mouseChildren=False)]
    pl += [button(place("word%d" % n, 12, 396 + 74 * (n - 1), symbol="g15_WordButton")) for n in (1, 2, 3)]
    pl += [place("mcTick", 330, 379, symbol="Symbol16copy5_617", mouseEnabled=False, mouseChildren=False)]
    g.add("game15_611", {"frames": 1, "placements": pl})
    return g, [{"name": "game", "from": ROOT_FRAME[15], "to": ROOT_FRAME[15], "symbol": "game15_611"}]


# ---------------------------------------------------------------- games 16 and 17, SPELLING GAPS

def game16():
    g = Game("g16_")
    g.bar()
    life = g.hearts("Symbol4copy6_644")
    g.add("Symbol15copy8_633", resting(2, [
        static_text("tf_info", 0, 4, "Remember the word, then tap the button.", 376, 28, size=18, color=ACCENT,
                    bold=True, align="center") | {"from": 1, "to": 1},
        static_text("tf_info", 0, 4, "Type the letter in the yellow box.", 376, 28, size=18, color=ACCENT,
                    bold=True, align="center") | {"from": 2, "to": 2}]))
    # The highlighter's position number: nothing on frame 1, the asked letter's place (1 to 14) on 2 to 15.
    count = []
    for f in range(2, 16):
        count += [{"name": "face", "from": f, "to": f, "shape": [["beginFill", ACCENT, 1], ["circle", 11, 11, 11],
                                                                    ["endFill"]]},
                  span(static_text("tf_count", -4, 1, str(f - 1), 30, 22, size=16, color=WHITE, bold=True,
                                   align="center"), f)]
    g.add("Symbol3copy9_638", resting(15, count))
    # The highlighter: an amber box behind the asked letter, with its place above it.
    g.add("Symbol3copy8_637", resting(1, [
        {"name": "box", "shape": [["beginFill", AMBER, 0.55], ["roundRect", -2, 0, 26, 36, 8, 8], ["endFill"]]},
        place("count", 0, -25, symbol="Symbol3copy9_638")]))
    g.add("g16_TapFace", {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 240, 52, fill=ACCENT, line=None)}]})
    g.add("BCCcopy_632", resting(1, [
        place("bc", 0, 0, symbol="g16_TapFace"),
        static_text("label", 0, 12, "HIDE THE LETTERS", 240, 28, size=20, color=WHITE, bold=True,
                    align="center")]))
    # The completed word's tick: it plays once from frame 2 and comes back to rest on frame 1.
    tick = []
    for f in range(2, 25):
        r = min(24, 8 + 2 * (f - 2))
        tick.append({"name": "mark", "from": f, "to": f, "shape": badge(24, 24, r, True)})
    g.add("Symbol1copy7_628", resting(24, tick))
    g.add("g16_ScoreAndClock", {"frames": 1, "placements": [
        {"name": "scoreCard", "shape": card(0, 0, 120, 64)},
        static_text("scoreCaption", 0, 5, "SCORE", 120, 22, size=16, color=MUTED, bold=True, align="center"),
        {"name": "timeCard", "shape": card(128, 0, 128, 64)},
        static_text("timeCaption", 128, 5, "TIME", 128, 22, size=16, color=MUTED, bold=True, align="center")]})

    W = 2
    pl = g.wait_screen("GET READY", 1)
    pl += header(g, "SPELLING GAPS", W)
    pl += stat_card("roundCard", 12, 112, "WORD", "tf_round", "1/8", W)
    pl += [span(place("mcs", 132, 64, symbol="g16_ScoreAndClock", mouseEnabled=False, mouseChildren=False), W),
           span(place("tf_score", 132, 91, mouseEnabled=False,
                      text=text("0", 120, 34, size=26, color=TEXT, bold=True, align="center")), W),
           span(place("tf_current", 260, 91, mouseEnabled=False,
                      text=text("90", 128, 34, size=26, color=TEXT, bold=True, align="center")), W)]
    pl += life_row(life, W)
    pl += [span(place("info", 12, 180, symbol="Symbol15copy8_633"), W),
           span({"name": "wordCard", "shape": card(12, 218, 376, 96)}, W),
           span(place("high", -100, 250, symbol="Symbol3copy8_637", mouseEnabled=False, mouseChildren=False), W),
           span(place("tf_word", 12, 250, mouseEnabled=False,
                      text=text("", 376, 44, size=28, color=TEXT, bold=True, align="center")), W),
           span(button(place("btnTap", 80, 334, symbol="BCCcopy_632")), W),
           span(place("tick", 176, 400, symbol="Symbol1copy7_628", mouseEnabled=False, mouseChildren=False), W),
           span(place("mcLetters", 0, 512, symbol="letters_630"), W)]
    pl += [span(static_text("tf_next", 0, 250, "NEXT WORD", 400, 44, size=32, color=ACCENT, bold=True,
                            align="center"), 3)]
    pl += g.wait_screen("", 3)[1:]
    g.add("game16_626", {"frames": 3, "labels": {"game": 2, "nextWord": 3}, "placements": pl})
    root = [{"name": "game", "from": ROOT_FRAME[n], "to": ROOT_FRAME[n], "symbol": "game16_626"} for n in (16, 17)]
    return g, root


# ---------------------------------------------------------------- games 18 and 19, 4 WORDS

def game18():
    g = Game("g18_")
    life = g.hearts("Symbol6copy9_653")
    two_run_mark(g, "Symbol16copy6_654", 24, 53)
    word_button(g, "g18_WordButton", 72, 26)
    # The heading: game 19 on frame 1, game 18 on frame 2, each with what to tap.
    title = []
    for f, name, hint in ((1, "4 WORDS 1 WRONG", "Tap the one word that is spelled wrong."),
                          (2, "4 WORDS 1 RIGHT", "Tap the one word that is spelled right.")):
        title += [static_text("tf_title", 60, 14, name, 276, 30, size=22, color=ACCENT, bold=True,
                              align="center") | {"from": f, "to": f},
                  static_text("tf_hint", 12, 180, hint, 376, 26, size=18, color=TEXT, bold=True,
                              align="center") | {"from": f, "to": f}]
    g.add("Symbol3copy10_651", resting(2, title))
    g.add("g18_Line", {"frames": 1, "placements": [
        {"name": "line", "shape": [["beginFill", OUTLINE, 1], ["rect", 0, 0, 376, 2], ["endFill"]]}]})
    intro = intro_bar(36, 376, 44, "GET READY", 6)
    g.add("Symbol2copy23_656", {"frames": 37, "placements": intro})

    F = 1
    pl = header(g, "", F, with_title=False)
    pl += [place("mcTitle", 0, 0, symbol="Symbol3copy10_651", mouseEnabled=False, mouseChildren=False),
           place("mcLine", 12, 56, symbol="g18_Line", mouseEnabled=False)]
    pl += stat_card("questionCard", 12, 112, "QUESTION", "tf_word", "0/15", F)
    pl += stat_card("scoreCard", 132, 136, "SCORE", "tf_score", "0", F)
    pl += stat_card("countCard", 276, 112, "POINTS", "tf_count", "90", F)
    pl += life_row(life, F)
    pl += [static_text("tf_extralives", 216, 140, "", 60, 30, size=20, color=RED, bold=True)]
    pl += [button(place("word%d" % n, 12, 216 + 80 * (n - 1), symbol="g18_WordButton")) for n in (1, 2, 3, 4)]
    pl += [place("mcTick", 330, 199, symbol="Symbol16copy6_654", mouseEnabled=False, mouseChildren=False),
           place("", 12, 556, symbol="Symbol2copy23_656", mouseEnabled=False, mouseChildren=False)]
    g.add("Game18_647", {"frames": 1, "placements": pl})
    root = [{"name": "game", "from": ROOT_FRAME[n], "to": ROOT_FRAME[n], "symbol": "Game18_647"} for n in (18, 19)]
    return g, root


for file, make in (("game14.json", game14), ("game15.json", game15), ("game16.json", game16),
                   ("game18.json", game18)):
    game, root_placements = make()
    write_document(file, game.symbols, root_placements)
