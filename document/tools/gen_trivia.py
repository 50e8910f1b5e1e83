#!/usr/bin/env python3
"""Writes document/game<N>.json for the eight themed quizzes (games 112, 111, 101, 96, 92, 76, 64 and 45): each
quiz's symbol with its set-up frame, its question screen and its "next" frame, and the small clips of its screen
(answer buttons, hearts, central mark, next button, loading bar). The quizzes share one layout; the symbol names
are the document's keys the quiz classes are registered under.

Usage: gen_trivia.py [output folder]   (default: the document folder above this script)

The quiz clip stands on its root frame at the stage's centre, so its own coordinates run from -200 to 200
across and -350 to 350 down; the helpers below take stage coordinates and convert."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))  # docgen lies beside this script
from docgen import (ACCENT, ACCENT2, AMBER, GREEN, GREY, MUTED, OUTLINE, PANEL, RED, TEXT, WHITE,  # noqa: E402
                    button, card, cross, place, poly, text, write_document)

OX, OY = 200, 350  # the quiz clip's place on the stage


def at(name, sx, sy, **kw):
    """A placement at stage position (sx, sy)."""
    return place(name, sx - OX, sy - OY, **kw)


def on_screen(p):
    """A placement that belongs to the question screen only: it is made afresh on every entry of "game"."""
    p["from"] = 2
    p["to"] = 2
    return p


def label(s, w, h, size=16, **kw):
    return text(s, w, h, size=size, **kw)


# Each quiz: its game number, root frame, class, symbol and the names of its screen clips. Resting A is the
# heart, resting B the question card `bc1`.
QUIZZES = [
    dict(game=112, frame=115, cls="ThanksgivingQuiz", symbol="_chqeg_VGAME_hg_mg_capthanks_2028",
         title="THANKSGIVING QUIZ", mark="_chqg64V_Symbol1copy12_e_mgg_h_capthanksg_2033",
         button="g64V__Symbol2copy28_eg__caphg_ch_mgthanksq_2040", next="thanks_2041",
         button_mark="Symbol1ssssthanks_2042", heart="g64V_Symbol1copy11__capg_hg_mthanksg_2030",
         card="_chqg64V_Symbol3copy12_eg_h_m_capthanksgg_2038", form="next", pad=15, size=24, mark_child=False),
    dict(game=111, frame=114, cls="CapitalCitiesQuiz", symbol="_chqeg_VGAME_hg_mg_cap_2010",
         title="CAPITAL CITIES", mark="_chqg64V_Symbol1copy12_e_mgg_h_capg_2016",
         button="g64V__Symbol2copy28_eg__caphg_ch_mgq_2025", next="Symbol1_cap_2026",
         button_mark="Symbol1ssss_2027", heart="g64V_Symbol1copy11__capg_hg_mg_2013",
         card="_chqg64V_Symbol3copy12_eg_h_m_capgg_2022", form="next", pad=10, size=28),
    dict(game=101, frame=104, cls="MovieQuiz", symbol="_chqeg_VGAME_hg_mg_1909", title="MOVIE QUIZ",
         mark="_chqg64V_Symbol1copy12_e_mgg_hg_1919", button="g64V__Symbol2copy28_eg_hg_ch_mgq_1923",
         heart="g64V_Symbol1copy11_eg_hg_mg_1911", card="_chqg64V_Symbol3copy12_eg_h_mgg_1916",
         form="flowing", pad=10, size=28),
    dict(game=96, frame=100, cls="ChristmasQuiz", symbol="_chqeg_VGAME_hg_1846", title="X-MAS QUIZ",
         mark="_chqg64V_Symbol1copy12_eg_hg_1854", button="g64V__Symbol2copy28_eg_hg_chq_1858",
         heart="quiz96_Heart", card="_chqg64V_Symbol3copy12_eg_hg_1851", form="flowing", size=24),
    dict(game=92, frame=96, cls="HalloweenQuiz", symbol="eg_VGAME_hg_1783", title="HALLOWEEN QUIZ",
         mark="g64V_Symbol1copy12_eg_hg_1791", button="g64V__Symbol2copy28_eg_hg_1795",
         heart="g64V_Symbol1copy11_eg_hg_1785", card="g64V_Symbol3copy12_eg_hg_1789", form="flowing", size=24),
    dict(game=76, frame=80, cls="EasterQuiz", symbol="eg_VGAME_1476", title="EASTER QUIZ",
         mark="g64V_Symbol1copy12_eg_1484", button="g64V__Symbol2copy28_eg_1488",
         heart="g64V_Symbol1copy11_eg_1478", card="g64V_Symbol3copy12_eg_1482", form="flowing", size=20),
    dict(game=64, frame=68, cls="ValentinesQuiz", symbol="G64_VGAME_1328", title="VALENTINE'S QUIZ",
         mark="g64V_Symbol1copy12_1336", button="g64V__Symbol2copy28_1340",
         heart="g64V_Symbol1copy11_1330", card="g64V_Symbol3copy12_1334", form="flowing", size=20),
    dict(game=45, frame=49, cls="IdiomsQuiz", symbol="g45_968", title="IDIOMS",
         mark="g45_Symbol1copy12_976", button="g45_Symbol2copy28_978",
         heart="g45_Symbol1copy11_970", card="g45_Symbol3copy12_974", form="idioms", size=20),
]

# Where the question screen's parts stand (stage coordinates).
CARD = (14, 118, 372, 182)          # the question card: x, y, width, height
IDIOM_CARD = (14, 116, 372, 96)
BUTTON_X, BUTTON_W = 30, 340        # answer buttons of the three-answer quizzes
ANSWER_TOP = 318                    # where the first answer's top stands once lifted
IDIOM_X, IDIOM_W = 14, 372
IDIOM_ANSWER_TOP = 224
MARK_AT = (356, 128)                # the central mark's middle
NEXT_AT = (70, 628, 260, 52)
HEART_W = 28


# ---------------------------------------------------------------- small art

def heart_shape(fill, ox=0, oy=0):
    # Two round lobes over a point, 28 x 26, top left at (ox, oy).
    # Each part is a fill of its own: overlapping parts of one fill would cancel out.
    return ([["beginFill", fill, 1], ["circle", ox + 8, oy + 8, 7.5], ["endFill"],
             ["beginFill", fill, 1], ["circle", ox + 20, oy + 8, 7.5], ["endFill"]] +
            poly([(ox + 0.9, oy + 10.5), (ox + 27.1, oy + 10.5), (ox + 14, oy + 25)], fill))


def check(cx, cy, d, width=4):
    return [["lineStyle", width, WHITE, 1, "round", "round"], ["moveTo", cx - d, cy],
            ["lineTo", cx - d * 0.3, cy + d * 0.7], ["lineTo", cx + d, cy - d * 0.7], ["lineStyle", -1]]


def badge(fill, right, r=26):
    ops = [["beginFill", fill, 1], ["circle", 0, 0, r], ["endFill"]]
    return ops + (check(0, 0, r * 0.5, 5) if right else cross(0, 0, r * 0.38, WHITE, 5))


# ---------------------------------------------------------------- one quiz

def quiz_symbols(q):
    n = q["game"]
    pre = "quiz%d_" % n
    s = {}
    form = q["form"]

    # The loading bar and the exit button.
    s[pre + "Bar"] = {"frames": 1, "placements": [{"shape": card(0, 0, 200, 16, fill=ACCENT, line=None, r=8)}]}
    s[pre + "ExitButton"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 48, 48, fill=ACCENT2, line=None, r=14) + cross(24, 24, 9, WHITE, 4)}]}

    # The hearts: l0 shows its second frame with one life left.
    s[q["heart"]] = {"frames": 2, "class": "RestingClip", "rests": [1], "placements": [
        {"name": "glow", "from": 2, "to": 2, "shape": [["beginFill", AMBER, 1], ["circle", 14, 13, 18], ["endFill"]]},
        {"name": "face", "shape": heart_shape(RED)}]}

    # The question card bc1; the idioms card lights its edge on frame 2.
    if form == "idioms":
        x, y, w, h = IDIOM_CARD
        s[q["card"]] = {"frames": 2, "class": "RestingClip", "rests": [1], "placements": [
            {"name": "face", "shape": card(0, 0, w, h, fill=PANEL)},
            {"name": "edge", "from": 2, "to": 2, "shape": card(0, 0, 8, h, fill=AMBER, line=None, r=4)}]}
    else:
        x, y, w, h = CARD
        s[q["card"]] = {"frames": 1, "class": "RestingClip", "rests": [1], "placements": [
            {"name": "face", "shape": card(0, 0, w, h, fill=PANEL)}]}

    # The central mark: idle, the right-answer run (frames 2 to 19), the wrong-answer run (20 to 36).
    s[pre + "RightBadge"] = {"frames": 1, "placements": [{"shape": badge(GREEN, True)}]}
    s[pre + "WrongBadge"] = {"frames": 1, "placements": [{"shape": badge(RED, False)}]}
    run = []
    grow = [0.3, 0.55, 0.8, 1.05, 1.15, 1.1, 1.05]
    for f in range(2, 20):
        k = f - 2
        scale = grow[k] if k < len(grow) else 1.0
        alpha = 1.0 if f < 17 else (0.7 if f < 19 else 0.4)
        p = {"from": f, "to": f, "symbol": pre + "RightBadge", "alpha": alpha}
        if scale != 1:
            p["scaleX"] = p["scaleY"] = scale
        if q.get("mark_child", True):
            p = {"name": "tick", **p}
        run.append(p)
    shake = [0, -7, 7, -6, 6, -4, 4, -2, 2, 0, 0, 0, 0, 0, 0, 0, 0]
    for k, f in enumerate(range(20, 37)):
        p = {"from": f, "to": f, "symbol": pre + "WrongBadge", "alpha": 1.0 if f < 34 else 0.5}
        if shake[k]:
            p["x"] = shake[k]
        if q.get("mark_child", True):
            p = {"name": "tick", **p}
        run.append(p)
    if form == "idioms":
        # Game 45's mark has the right-answer run only: it plays to its last frame, wraps and rests on frame 1.
        s[q["mark"]] = {"frames": 19, "class": "RestingClip", "rests": [1],
                        "placements": [p for p in run if p["to"] < 20]}
    else:
        s[q["mark"]] = {"frames": 36, "class": "QuizResultMark", "labels": {"wrong": 20}, "placements": run}

    # The answer buttons.
    size = q["size"]
    if form == "next" or (form == "flowing" and q.get("pad")):
        pad = q["pad"]
        back = pre + "AnswerBack"
        back_pl = [{"name": "face", "shape": card(0, -24, BUTTON_W, 48, fill=ACCENT, line=None, r=16)}]
        if n == 111:
            back_pl.append(place("tick", symbol=q["button_mark"]))
            # The mark lies inside the background and is stretched with it: it colours the whole background.
            s[q["button_mark"]] = {"frames": 3, "class": "RestingClip", "rests": [1],
                                   "labels": {"correct": 2, "wrong": 3}, "placements": [
                {"name": "fill", "from": 2, "to": 2, "shape": card(0, -24, BUTTON_W, 48, fill=GREEN, line=None, r=16)},
                {"name": "fill", "from": 3, "to": 3, "shape": card(0, -24, BUTTON_W, 48, fill=RED, line=None, r=16)}]}
        s[back] = {"frames": 1, "placements": back_pl}
        pl = [place("bc", symbol=back),
              place("tf_word", 10, -26 + pad / 2, mouseEnabled=False,
                    text=label("", BUTTON_W - 20, 30, size=size, color=WHITE, bold=True, align="center", wrap=True))]
        if n == 112:
            # The mark sits on the button's top right corner, clear of the answer.
            pl.append(place("tick", BUTTON_W - 6, -20, symbol=q["button_mark"]))
            s[q["button_mark"]] = {"frames": 3, "class": "RestingClip", "rests": [1],
                                   "labels": {"correct": 2, "wrong": 3}, "placements": [
                {"name": "face", "from": 2, "to": 2, "shape": [["beginFill", WHITE, 1], ["circle", 0, 0, 15],
                                                              ["endFill"], ["beginFill", GREEN, 1],
                                                              ["circle", 0, 0, 13], ["endFill"]] + check(0, 0, 6, 3)},
                {"name": "face", "from": 3, "to": 3, "shape": [["beginFill", WHITE, 1], ["circle", 0, 0, 15],
                                                              ["endFill"], ["beginFill", RED, 1],
                                                              ["circle", 0, 0, 13], ["endFill"]] +
                    cross(0, 0, 5, WHITE, 3)}]}
        s[q["button"]] = {"frames": 1, "class": "RestingClip", "rests": [1], "placements": pl}
        first_y = ANSWER_TOP + 24 + 40
    elif form == "flowing":
        line_h = 28 if size == 20 else 32
        s[q["button"]] = {"frames": 1, "class": "RestingClip", "rests": [1], "placements": [
            {"name": "face", "shape": card(0, -26, BUTTON_W, 52, fill=ACCENT, line=None, r=16)},
            place("tf_word", 8, -line_h / 2, mouseEnabled=False,
                  text=label("", BUTTON_W - 16, line_h, size=size, color=WHITE, bold=True, align="center", wrap=True))]}
        first_y = ANSWER_TOP + 26 + 40
    else:
        # The text's own background carries the button's colour down as far as the meaning runs; the block
        # behind it keeps a one-line meaning at a comfortable height to tap.
        s[q["button"]] = {"frames": 1, "class": "RestingClip", "rests": [1], "placements": [
            {"name": "face", "shape": [["beginFill", ACCENT, 1], ["rect", 0, 0, IDIOM_W, 48], ["endFill"]]},
            place("tf_word", 0, 10, mouseEnabled=False,
                  text=label("", IDIOM_W, 30, size=size, color=WHITE, align="center", wrap=True, background=ACCENT))]}
        first_y = IDIOM_ANSWER_TOP + 80

    # The next button and its face.
    if form == "next":
        face = pre + "NextFace"
        nx, ny, nw, nh = NEXT_AT
        s[face] = {"frames": 2, "class": "RestingClip", "rests": [1], "placements": [
            place("label", 0, 13, **{"from": 1, "to": 1},
                  text=label("SEE MY SCORE", nw, 28, size=20, color=WHITE, bold=True, align="center")),
            place("label", 0, 13, **{"from": 2, "to": 2},
                  text=label("BACK TO MENU", nw, 28, size=20, color=WHITE, bold=True, align="center"))]}
        s[q["next"]] = {"frames": 2, "class": "QuizNextButton", "placements": [
            {"name": "face", "from": 1, "to": 1, "shape": card(0, 0, nw, nh, fill=ACCENT, line=None)},
            {"name": "face", "from": 2, "to": 2, "shape": card(0, 0, nw, nh, fill=GREEN, line=None)},
            place("label", 0, 13, **{"from": 1, "to": 1},
                  text=label("NEXT QUESTION", nw, 28, size=20, color=WHITE, bold=True, align="center")),
            place("btnT", 0, 0, **{"from": 2, "to": 2}, symbol=face)]}

    # The quiz itself: set-up (frame 1), the question screen "game" (2) and "next" (3).
    pl = [
        at("tf_intro", 20, 250, **{"from": 1, "to": 1}, mouseEnabled=False,
           text=label(q["title"], 360, 40, size=30, color=ACCENT, bold=True, align="center")),
        at("tf_ready", 20, 300, **{"from": 1, "to": 1}, mouseEnabled=False,
           text=label("GET READY", 360, 26, size=18, color=MUTED, bold=True, align="center")),
        at("track", 100, 360, **{"from": 1, "to": 1}, shape=card(0, 0, 200, 16, fill=GREY, line=None, r=8)),
        at("scaler", 100, 360, **{"from": 1, "to": 1}, symbol=pre + "Bar"),
    ]
    cx, cy, cw, ch = IDIOM_CARD if form == "idioms" else CARD
    pl.append(on_screen(at("bc1", cx, cy, symbol=q["card"], mouseEnabled=False, mouseChildren=False)))
    pl.append(on_screen(button(at("btnExit", 8, 8, symbol=pre + "ExitButton"))))
    pl.append(on_screen(at("tf_title", 64, 20, mouseEnabled=False,
                           text=label(q["title"], 196, 26, size=18, color=ACCENT, bold=True))))
    pl.append(on_screen(at("tf_level", 258, 15, mouseEnabled=False,
                           text=label("1/%d" % 12, 80, 30, size=22, color=TEXT, bold=True, align="right"))))
    for i in range(5):
        pl.append(on_screen(at("l%d" % i, 14 + 34 * i, 72, symbol=q["heart"], mouseEnabled=False,
                               mouseChildren=False)))
    pl.append(on_screen(at("tf_timeCaption", 182, 60, mouseEnabled=False,
                           text=label("TIME", 96, 20, size=16, color=MUTED, bold=True, align="center"))))
    pl.append(on_screen(at("tf_limit", 182, 78, mouseEnabled=False,
                           text=label("", 96, 32, size=24, color=TEXT, bold=True, align="center"))))
    pl.append(on_screen(at("tf_scoreCaption", 282, 60, mouseEnabled=False,
                           text=label("SCORE", 108, 20, size=16, color=MUTED, bold=True, align="right"))))
    pl.append(on_screen(at("tf_score", 262, 78, mouseEnabled=False,
                           text=label("0", 128, 32, size=24, color=TEXT, bold=True, align="right"))))
    if form == "idioms":
        pl.append(on_screen(at("tf_text", cx + 14, cy + 8, mouseEnabled=False,
                               text=label("", cw - 28, ch - 16, size=22, color=ACCENT, bold=True, align="center",
                                          wrap=True))))
    else:
        # The card's top strip is left to the central mark, so that its runs never cover the question.
        pl.append(on_screen(at("tf_text", cx + 12, cy + 40, mouseEnabled=False,
                               text=label("", cw - 24, ch - 48, size=22, color=TEXT, bold=True, align="center",
                                          wrap=True))))
    bx = IDIOM_X if form == "idioms" else BUTTON_X
    for k in range(3):
        pl.append(on_screen(button(at("o%d" % (k + 1), bx, first_y + 90 * k, symbol=q["button"]))))
    if form == "next":
        nx, ny, nw, nh = NEXT_AT
        pl.append(on_screen(button(at("btnNext", nx, ny, symbol=q["next"]))))
    pl.append(on_screen(at("tick", MARK_AT[0], MARK_AT[1], symbol=q["mark"], mouseEnabled=False,
                           mouseChildren=False)))
    s[q["symbol"]] = {"frames": 3, "labels": {"game": 2, "next": 3}, "placements": pl}

    root = [{"name": "game", "from": q["frame"], "to": q["frame"], "x": OX, "y": OY, "symbol": q["symbol"]}]
    return s, root


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    for q in QUIZZES:
        symbols, root = quiz_symbols(q)
        write_document(os.path.join(out, "game%d.json" % q["game"]), symbols, root)


if __name__ == "__main__":
    main()
