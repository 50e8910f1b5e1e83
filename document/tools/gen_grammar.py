#!/usr/bin/env python3
"""Writes the documents of the grammar games: document/game37.json (GRAMMAR TEST), game47.json (BROKEN
SENTENCES), game48.json (BROKEN WORDS), game49.json (PREPOSITIONS TEST) and game87.json (the gap-sentence game
that the frames of games 87, 90, 91, 99, 116 and 117 hold, with each frame's title).

Run from anywhere: python3 document/tools/gen_grammar.py [folder] (the document folder by default). The files
are generated: edit here, not there.

The game clips paint no background of their own (the root's `bbg` shows through) and keep the top right
corner free, where the root's mute button stands on the frames that wire it."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)  # docgen lies beside this script
from docgen import (ACCENT, ACCENT2, AMBER, GREEN, MUTED, OUTLINE, PANEL, RED, TEXT, WHITE,  # noqa: E402
                    button, card, cross, place, poly, resting, text, write_document)

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(HERE)

# Root frames: game number + 4 (1 to 99), + 3 (101 to 123).
GAP_GAMES = {87: "ARTICLES", 90: "PAST TENSES", 91: "PRONOUNS", 99: "PRESENT TENSES", 116: "CONDITIONALS",
             117: "PHRASAL VERBS"}


def root_frame(game):
    return game + 4 if game < 100 else game + 3


# ---- helpers ---------------------------------------------------------------------------------------------------

def plain(placements, frames=1, labels=None):
    d = {"frames": frames}
    if labels:
        d["labels"] = labels
    d["placements"] = placements
    return d


def shape(name, ops, **kw):
    p = {"name": name} if name else {}
    p.update(kw)
    p["shape"] = ops
    return p


def span(p, a, b):
    p["from"] = a
    p["to"] = b
    return p


def label(name, x, y, w, h, s, size=16, color=MUTED, bold=True, align="center", **kw):
    return place(name, x, y, mouseEnabled=False, text=text(s, w, h, size=size, color=color, bold=bold, align=align),
                 **kw)


def check(cx, cy, d, colour=WHITE, width=5):
    return [["lineStyle", width, colour, 1, "round", "round"], ["moveTo", cx - d, cy],
            ["lineTo", cx - d * 0.3, cy + d * 0.7], ["lineTo", cx + d, cy - d * 0.7], ["lineStyle", -1]]


def heart_ops(cx, cy, r, fill=RED):
    # Two circles and a point below them, each filled on its own so that their overlaps stay filled.
    return [["beginFill", fill, 1], ["circle", cx - r * 0.5, cy - r * 0.2, r * 0.55], ["endFill"],
            ["beginFill", fill, 1], ["circle", cx + r * 0.5, cy - r * 0.2, r * 0.55], ["endFill"]] + \
        poly([(cx - r * 1.02, cy), (cx + r * 1.02, cy), (cx, cy + r * 1.05)], fill)


def half_disc(cx, cy, r, start, fill, steps=16):
    pts = [(cx, cy)]
    for k in range(steps + 1):
        a = start + math.pi * k / steps
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts, fill)


def exit_button():
    return plain([shape("face", card(0, 0, 48, 48, fill=ACCENT2, line=None)),
                  label("label", 0, 9, 48, 31, "\u2715", size=22, color=WHITE)])


def colour_button():
    # Turns about its centre by half a turn at each press: one half amber, one half blue.
    return plain([shape("face", half_disc(0, 0, 24, math.pi, AMBER) + half_disc(0, 0, 24, 0, ACCENT) +
                        [["lineStyle", 2, OUTLINE, 1], ["circle", 0, 0, 24], ["lineStyle", -1]])])


def wide_button(caption, w=150, h=48, fill=ACCENT, size=20):
    return [shape("face", card(0, 0, w, h, fill=fill, line=None)),
            label("label", 0, (h - 28) // 2, w, 28, caption, size=size, color=WHITE)]


def next_button(w=150):
    # Frame 2 is its look for the last sentence: the result follows.
    return resting([span(p, 1, 1) for p in wide_button("NEXT", w, fill=GREEN)] +
                   [span(p, 2, 2) for p in wide_button("FINISH", w, fill=AMBER)], frames=2, rests=(1, 2))


def intro_bar(width):
    return plain([shape("fill", card(0, 0, width, 16, fill=ACCENT, line=None, r=8))])


def intro_placements(symbol_bar, width, title, x=100, y=320):
    """Frame 1: the title, a note and the bar `scaler` that grows over its track."""
    return [span(label("tf_introTitle", 20, y - 90, 360, 36, title, size=28, color=ACCENT), 1, 1),
            span(label("tf_ready", 20, y - 44, 360, 26, "GET READY", size=20, color=MUTED), 1, 1),
            span(shape("track", card(x, y, width, 16, fill=OUTLINE, line=None, r=8)), 1, 1),
            span(place("scaler", x, y, symbol=symbol_bar, mouseEnabled=False), 1, 1)]


def stat(name, x, y, w, caption, value, frm=2):
    """A small card with a caption over a value field named `name`."""
    return [span(shape("", card(x, y, w, 52)), frm, frm),
            span(label("", x, y + 3, w, 20, caption), frm, frm),
            span(label(name, x, y + 21, w, 28, value, size=22, color=TEXT), frm, frm)]


def holder():
    return plain([])


# ================================================================================================ game 48

def game48():
    s = {}
    s["g48_ExitButton"] = exit_button()
    s["g48_ColourButton"] = colour_button()
    s["g48_IntroBar"] = intro_bar(200)
    s["g48_Holder"] = holder()
    s["g48_DefinitionPanel"] = plain([
        shape("face", card(0, 0, 376, 124, fill=ACCENT, line=None)),
        place("tf", 12, 8, mouseEnabled=False,
              text=text("", 352, 108, size=17, color=WHITE, bold=True, align="center", wrap=True))])
    s["g48_RoundBanner"] = plain([
        shape("face", card(0, 0, 120, 52)),
        label("tf_round", 0, 14, 120, 26, "ROUND 1/10", size=18, color=ACCENT)])
    s["g48_HintButton"] = plain(wide_button("HINT \u221215s", 140, fill=AMBER, size=18))
    s["g48_NextButton"] = next_button(140)
    f = 2
    s["G48_1011"] = plain(intro_placements("g48_IntroBar", 200, "BROKEN WORDS") + [
        span(button(place("btnExit", 8, 8, symbol="g48_ExitButton")), 1, 2),
        span(label("tf_title", 64, 16, 272, 32, "BROKEN WORDS", size=24, color=ACCENT), f, f),
        span(place("mcRound", 12, 64, symbol="g48_RoundBanner", mouseEnabled=False, mouseChildren=False), f, f),
    ] + stat("tf_score", 140, 64, 80, "SCORE", "0") + stat("tf_lives", 228, 64, 70, "LIVES", "10") +
        stat("tf_limit", 306, 64, 82, "TIME", "120") + [
        span(place("mcHelp", 12, 124, symbol="g48_DefinitionPanel", mouseEnabled=False, mouseChildren=False), f, f),
        span(shape("answerCard", card(8, 258, 384, 128, fill=PANEL)), f, f),
        span(label("tf_answerCaption", 16, 262, 200, 20, "YOUR WORD", align="left"), f, f),
        span(place("holder2", 18, 292, symbol="g48_Holder"), f, f),
        span(label("tf_poolCaption", 16, 396, 300, 20, "TAP THE PIECES IN ORDER", align="left"), f, f),
        span(place("holder", 18, 426, symbol="g48_Holder"), f, f),
        span(button(place("btnHint", 12, 644, symbol="g48_HintButton")), f, f),
        span(button(place("btnBc", 200, 668, symbol="g48_ColourButton")), f, f),
        span(button(place("btnNext", 248, 644, symbol="g48_NextButton")), f, f),
    ], frames=2, labels={"game": 2})
    return s, [{"name": "game", "from": root_frame(48), "to": root_frame(48), "symbol": "G48_1011"}]


# ================================================================================================ game 47

def game47():
    s = {}
    s["g47_ExitButton"] = exit_button()
    s["g47_ColourButton"] = colour_button()
    s["g47_IntroBar"] = intro_bar(200)
    s["g47_Holder"] = holder()
    # `g47_Symbol12_1004`: the help picture over the answer rows until the first tap.
    s["g47_Symbol12_1004"] = resting([
        shape("face", card(0, 0, 376, 110, fill=ACCENT, line=None)),
        label("tf_help", 16, 18, 344, 78, "Tap the words in the order of the sentence. The last word goes in by "
              "itself.", size=18, color=WHITE, bold=True)])
    s["g47_Symbol12_1004"]["placements"][1]["text"].update({"multiline": True, "wordWrap": True})
    # `g47_Symbol2_1007`: the next button of relax mode; frame 2 before the result.
    s["g47_Symbol2_1007"] = next_button(150)
    f = 2
    s["g47_1000"] = plain(intro_placements("g47_IntroBar", 200, "BROKEN SENTENCES") + [
        span(button(place("btnExit", 8, 8, symbol="g47_ExitButton")), 1, 2),
        span(label("tf_title", 64, 16, 272, 32, "BROKEN SENTENCES", size=24, color=ACCENT), f, f),
        span(shape("roundCard", card(12, 64, 120, 52)), f, f),
        span(label("tf_round", 12, 78, 120, 26, "ROUND 1/10", size=18, color=ACCENT), f, f),
    ] + stat("tf_score", 140, 64, 80, "SCORE", "0") + stat("tf_lives", 228, 64, 70, "LIVES", "10") +
        stat("tf_limit", 306, 64, 82, "TIME", "150") + [
        span(shape("answerCard", card(8, 126, 384, 226, fill=PANEL)), f, f),
        span(label("tf_answerCaption", 16, 130, 200, 20, "YOUR SENTENCE", align="left"), f, f),
        span(place("holder2", 18, 162, symbol="g47_Holder"), f, f),
        span(place("mcHelp", 12, 184, symbol="g47_Symbol12_1004", mouseEnabled=False, mouseChildren=False), f, f),
        span(place("holder", 18, 376, symbol="g47_Holder"), f, f),
        span(button(place("btnBc", 40, 668, symbol="g47_ColourButton")), f, f),
        span(button(place("btnNext", 125, 588, symbol="g47_Symbol2_1007")), f, f),
    ], frames=2, labels={"game": 2})
    return s, [{"name": "game", "from": root_frame(47), "to": root_frame(47), "symbol": "g47_1000"}]


# ======================================================================================== gap games and 49

def sentence_panel(html):
    tf = text("", 352, 132, size=22, color=WHITE, bold=True, align="center", wrap=True)
    if html:
        tf["html"] = True
    return plain([shape("face", card(0, 0, 376, 150, fill=ACCENT, line=None)),
                  place("tf", 12, 10, mouseEnabled=False, text=tf)])


def round_banner():
    return plain([shape("face", card(0, 0, 132, 52)),
                  label("tf_round", 0, 14, 132, 26, "ROUND 1", size=18, color=ACCENT)])


def practice_banner():
    return resting([shape("face", card(0, 0, 160, 36, fill=AMBER, line=None, r=18)),
                    label("tf_practice", 0, 6, 160, 24, "PRACTICE", size=18, color=WHITE)])


def tick_clip():
    """`mcTick`: "wrong" plays a red cross that fades (frames 2 to 25), "correct" a short pause and then the
    green tick of frame 29, which stays while the solved sentence is shown."""
    pl = []
    for fr in range(2, 26):
        a = round(1 - max(0, fr - 14) / 12, 2)
        p = span(shape("", [["beginFill", RED, 1], ["circle", 22, 22, 22], ["endFill"]] + cross(22, 22, 8, WHITE, 5)),
                 fr, fr)
        if a != 1:
            p["alpha"] = a
        pl.append(p)
    pl.append(span(shape("", [["beginFill", GREEN, 1], ["circle", 22, 22, 22], ["endFill"]] + check(22, 23, 10)), 29, 29))
    return {"frames": 29, "labels": {"wrong": 2, "correct": 26}, "placements": pl}


def gap_symbols(prefix, html):
    """The art both gap screens have, each under the game's own names."""
    return {prefix + "_ExitButton": exit_button(), prefix + "_ColourButton": colour_button(),
            prefix + "_IntroBar": intro_bar(200), prefix + "_Holder": holder(),
            prefix + "_HintButton": plain([]),  # its action is empty, so it shows nothing to press
            prefix + "_SentencePanel": sentence_panel(html), prefix + "_RoundBanner": round_banner()}


def gap_screen(prefix, intro_title, counters, practice, next_symbol, extra=()):
    """Frame 1 the intro, frame 2 ("game") the sentence panel, the answer row, the candidates and the buttons;
    `counters` are the score, lives and clock placements, `extra` what a game adds on top."""
    f = 2
    return plain(intro_placements(prefix + "_IntroBar", 200, intro_title) + [
        span(button(place("btnExit", 8, 8, symbol=prefix + "_ExitButton")), 1, 2),
        span(place("mcRound", 12, 64, symbol=prefix + "_RoundBanner", mouseEnabled=False, mouseChildren=False), f, f),
    ] + counters + [
        span(place("mcPractice", 152, 72, symbol=practice, mouseEnabled=False, mouseChildren=False), f, f),
        span(place("mcHelp", 12, 126, symbol=prefix + "_SentencePanel", mouseEnabled=False, mouseChildren=False), f, f),
        span(label("tf_answerCaption", 16, 296, 200, 20, "YOUR ANSWER", align="left"), f, f),
        span(place("holder2", 18, 334, symbol=prefix + "_Holder"), f, f),
        span(label("tf_pickCaption", 20, 420, 360, 20, "TAP THE WORD THAT FILLS THE GAP"), f, f),
        span(place("holder", 18, 452, symbol=prefix + "_Holder"), f, f),
        span(place("btnHint", 20, 640, symbol=prefix + "_HintButton"), f, f),
        span(button(place("btnBc", 40, 668, symbol=prefix + "_ColourButton")), f, f),
        span(button(place("btnNext", 125, 600, symbol=next_symbol)), f, f),
    ] + list(extra), frames=2, labels={"game": 2})


def gap_game():
    s = gap_symbols("gap", True)
    s["gap_Heart"] = plain([shape("face", heart_ops(14, 12, 12))])
    # `Symbol12_art_1740`: the practice banner; `Symbol2_art_1749`: the next button of the practice.
    s["Symbol12_art_1740"] = practice_banner()
    s["Symbol2_art_1749"] = resting(wide_button("NEXT", 150, fill=GREEN))
    s["Kopieg59_Symbol6copy4_art_1745"] = tick_clip()
    f = 2
    counters = [
        span(shape("scoreCard", card(152, 64, 76, 52)), f, f),
        span(label("tf_score_info", 152, 67, 76, 20, "SCORE"), f, f),
        span(label("tf_score", 152, 85, 76, 28, "0", size=22, color=TEXT), f, f),
        span(shape("livesCard", card(236, 64, 64, 52)), f, f),
        span(place("heart", 242, 80, symbol="gap_Heart", mouseEnabled=False), f, f),
        span(label("tf_lives", 266, 78, 30, 28, "5", size=22, color=TEXT), f, f),
        span(shape("limitCard", card(308, 64, 80, 52)), f, f),
        span(label("tf_bonus_info", 308, 67, 80, 20, "TIME"), f, f),
        span(label("tf_limit", 308, 85, 80, 28, "75", size=22, color=TEXT), f, f),
    ]
    tick = span(place("mcTick", 340, 290, symbol="Kopieg59_Symbol6copy4_art_1745", mouseEnabled=False,
                      mouseChildren=False), f, f)
    s["game_articles_1736"] = gap_screen("gap", "", counters, "Symbol12_art_1740", "Symbol2_art_1749", [tick])
    placements = []
    for game, title in GAP_GAMES.items():
        fr = root_frame(game)
        placements.append({"name": "game", "from": fr, "to": fr, "symbol": "game_articles_1736"})
        placements.append({"name": "tf_grammarTitle", "from": fr, "to": fr, "x": 64, "y": 16, "mouseEnabled": False,
                           "text": text(title, 272, 32, size=24, color=ACCENT, bold=True, align="center")})
    return s, placements


def game49():
    s = gap_symbols("g49", False)
    s["g49_PracticeBanner"] = practice_banner()
    s["g49_NextButton"] = next_button(150)
    f = 2
    counters = [span(label("tf_title", 64, 16, 272, 32, "PREPOSITIONS TEST", size=24, color=ACCENT), f, f)] + \
        stat("tf_score", 152, 64, 76, "SCORE", "0") + stat("tf_lives", 236, 64, 64, "LIVES", "5") + \
        stat("tf_limit", 308, 64, 80, "TIME", "45")
    s["game49_1022"] = gap_screen("g49", "PREPOSITIONS TEST", counters, "g49_PracticeBanner", "g49_NextButton")
    return s, [{"name": "game", "from": root_frame(49), "to": root_frame(49), "symbol": "game49_1022"}]


# ================================================================================================ game 37

def game37():
    s = {}
    s["g37_ExitButton"] = exit_button()
    s["g37_IntroBar"] = intro_bar(175)
    s["g37_NextButton"] = plain(wide_button("CONTINUE", 200, fill=GREEN))
    s["g37_Option"] = plain([
        shape("face", card(0, 0, 332, 150, fill=PANEL, line=ACCENT, width=3)),
        place("tf_word", 16, 40, text=text("", 300, 40, size=24, color=TEXT, bold=True, align="center", wrap=True))])
    s["g37_TickMark"] = plain([shape("face", [["beginFill", GREEN, 1], ["circle", 20, 20, 20], ["endFill"]] +
                                     check(20, 21, 9))])
    # `Symbol1copy8_816`: the mark beside an option: 2 the right sentence (its `tick`), 3 the wrong one.
    s["Symbol1copy8_816"] = resting([
        span(place("tick", 0, 0, symbol="g37_TickMark"), 2, 2),
        span(shape("cross", [["beginFill", RED, 1], ["circle", 20, 20, 20], ["endFill"]] + cross(20, 20, 8, WHITE, 5)), 3, 3),
    ], frames=3)
    # `Symbol3copy17_821`: a heart.
    s["Symbol3copy17_821"] = resting([shape("face", heart_ops(16, 14, 14))])
    # `mcTickk_818`: the small tick on the countdown after a right answer.
    s["mcTickk_818"] = resting([shape("face", check(0, 0, 9, WHITE, 4))])
    # `Symbol1copy16_813`: the countdown: 1 running, 3 after a right answer, 4 after a wrong one.
    ring = [["lineStyle", 4, ACCENT, 1], ["beginFill", PANEL, 1], ["circle", 30, 30, 28], ["endFill"], ["lineStyle", -1]]
    s["Symbol1copy16_813"] = resting([
        span(shape("face", ring), 1, 2),
        span(shape("face", [["beginFill", GREEN, 1], ["circle", 30, 30, 30], ["endFill"]]), 3, 3),
        span(place("mark", 46, 10, symbol="mcTickk_818"), 3, 3),
        span(shape("face", [["beginFill", RED, 1], ["circle", 30, 30, 30], ["endFill"]]), 4, 4),
        span(place("tf_time", 0, 16, mouseEnabled=False,
                   text=text("60", 60, 30, size=22, color=TEXT, bold=True, align="center")), 1, 2),
        span(place("tf_time", 0, 16, mouseEnabled=False,
                   text=text("60", 60, 30, size=22, color=WHITE, bold=True, align="center")), 3, 4),
    ], frames=4)
    # `Symbol30_824`: the banner of the frame between questions; it plays once and rests on its last frame.
    s["Symbol30_824"] = resting([shape("face", card(0, 0, 200, 44, fill=ACCENT2, line=None))], frames=50, rests=(1, 50))
    f = 2
    pl = intro_placements("g37_IntroBar", 175, "GRAMMAR TEST", x=112) + [
        span(button(place("btnExit", 8, 8, symbol="g37_ExitButton")), 1, 2),
        span(label("tf_title", 64, 16, 272, 32, "GRAMMAR TEST", size=24, color=ACCENT), f, f),
        span(shape("levelCard", card(12, 64, 100, 60)), f, f),
        span(label("", 12, 67, 100, 20, "QUESTION"), f, f),
        span(label("tf_level", 12, 88, 100, 30, "1/10", size=24, color=TEXT), f, f),
        span(place("mcTimer", 170, 64, symbol="Symbol1copy16_813", mouseEnabled=False, mouseChildren=False), f, f),
        span(shape("scoreCard", card(288, 64, 100, 60)), f, f),
        span(label("", 288, 67, 100, 20, "SCORE"), f, f),
        span(label("tf_score", 288, 88, 100, 30, "0", size=24, color=TEXT), f, f),
    ]
    for n in (1, 2, 3):
        pl.append(span(place("l%d" % n, 142 + (n - 1) * 40, 134, symbol="Symbol3copy17_821", mouseEnabled=False), f, f))
    pl += [span(label("tf_question", 20, 172, 360, 24, "Which sentence is correct?", size=18, color=TEXT), f, f)]
    for n, y in ((1, 206), (2, 374)):
        pl.append(span(button(place("o%d" % n, 56, y, symbol="g37_Option")), f, f))
        pl.append(span(place("t%d" % n, 8, y + 55, symbol="Symbol1copy8_816", mouseEnabled=False), f, f))
    pl += [span(button(place("btnNext", 100, 560, symbol="g37_NextButton")), f, f),
           span(place("mcPractice", 100, 300, symbol="Symbol30_824", mouseEnabled=False), 3, 3)]
    s["GameGrammar_809"] = plain(pl, frames=3, labels={"game": 2, "next": 3})
    return s, [{"name": "game", "from": root_frame(37), "to": root_frame(37), "symbol": "GameGrammar_809"}]


def main():
    for name, build in (("game37.json", game37), ("game47.json", game47), ("game48.json", game48),
                        ("game49.json", game49), ("game87.json", gap_game)):
        symbols, placements = build()
        write_document(os.path.join(OUT, name), symbols, placements)


if __name__ == "__main__":
    main()
