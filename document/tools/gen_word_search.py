#!/usr/bin/env python3
"""Writes the documents of the second group of word-search games: document/game3.json (WS UNLIMITED),
document/game8.json (WORD FILL), document/game39.json (ONE BY ONE), document/game78.json (DAVE VADAR AZERU),
document/game81.json (D-E 150: the level screen, its puzzle and their clips) and
document/game70_container.json (the container of the WS CHAMPION grids, games 70 to 75, around the tile game
that document/game70.json defines).

Games 3, 8 and 39 are laid out on a 600 x 1050 board that their root placement scales to the stage; the
others on the 400 x 700 stage itself.

Run from anywhere: python3 document/tools/gen_word_search.py [folder] (the document folder by default). The
files are generated: edit here, not there."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)  # docgen lies beside this script
from docgen import (ACCENT, ACCENT2, AMBER, BG, GREEN, MUTED, OUTLINE, PANEL, RED, TEXT, WHITE,  # noqa: E402
                    button, card, place, star, text, write_document)

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(HERE)
DARK_BG = "#1f3347"
DARK_PANEL = "#2b4560"
CAPTION_BOTH = "#7d8a94"  # a caption colour that reads on the light and the dark style
TINTS = ["#fdf6e3", "#e4eef7", "#e6f2e4", "#efe6f4", "#fbe9dc"]


def shape(name, ops, **kw):
    p = {"name": name} if name else {}
    p.update(kw)
    p["shape"] = ops
    return p


def label(name, x, y, s, w, h, size, **kw):
    # A text the pointer goes through.
    extra = {k: kw.pop(k) for k in list(kw) if k in ("visible", "filters", "from", "to")}
    return place(name, x, y, mouseEnabled=False, text=text(s, w, h, size=size, **kw), **extra)


def resting(placements, frames=1, rests=(1,)):
    return {"frames": frames, "class": "RestingClip", "rests": list(rests), "placements": placements}


def plain(placements, frames=1, labels=None, cls=None):
    d = {"frames": frames}
    if labels:
        d["labels"] = labels
    if cls:
        d["class"] = cls
    d["placements"] = placements
    return d


def rect(x, y, w, h, fill, alpha=1):
    return [["beginFill", fill, alpha], ["rect", x, y, w, h], ["endFill"]]


def span(p, a, b):
    p["from"] = a
    p["to"] = b
    return p


def text_button(w, h, caption, size, fill=ACCENT, colour=WHITE, r=16):
    """A rounded button with a centred caption, its face and label named."""
    return plain([shape("face", card(0, 0, w, h, fill=fill, line=None, r=r)),
                  label("label", 0, (h - size * 1.25) / 2, caption, w, size * 1.3, size, color=colour, bold=True,
                        align="center")])


def exit_button(size):
    # A cross on the secondary accent: leaves the game.
    d = size * 0.28
    c = size / 2
    return plain([shape("face", card(0, 0, size, size, fill=ACCENT2, line=None, r=size * 0.3) +
                        [["lineStyle", size * 0.09, WHITE, 1, "round"], ["moveTo", c - d, c - d], ["lineTo", c + d, c + d],
                         ["moveTo", c + d, c - d], ["lineTo", c - d, c + d], ["lineStyle", -1]])])


def palette_button(size, swatch=None):
    # Three dots on the secondary accent: the next background. `swatch` paints a square of that colour too.
    u = size / 44.0
    ops = card(0, 0, size, size, fill=ACCENT2, line=None, r=size * 0.3)
    if swatch:
        ops += card(size * 0.18, size * 0.18, size * 0.64, size * 0.64, fill=swatch, line=WHITE, r=size * 0.12,
                    width=2 * u)
    ops += [["beginFill", AMBER, 1], ["circle", 15 * u, 17 * u, 5 * u], ["endFill"],
            ["beginFill", GREEN, 1], ["circle", 29 * u, 17 * u, 5 * u], ["endFill"],
            ["beginFill", RED, 1], ["circle", 22 * u, 29 * u, 5 * u], ["endFill"]]
    return ops


def caption_value(prefix, x, y, w, caption, value, csize, vsize, align="center", value_colour=TEXT):
    """A card caption and its value field (named `prefix`)."""
    return [label(prefix + "Caption" if prefix else "", x, y, caption, w, csize * 1.3, csize, color=MUTED, bold=True,
                  align=align),
            label(prefix, x, y + csize * 1.2, value, w, vsize * 1.3, vsize, color=value_colour, bold=True, align=align)]


def backgrounds(w, h, x=0, y=0, tints=TINTS):
    return resting([shape("", rect(x, y, w, h, c), **{"from": k + 1, "to": k + 1}) for k, c in enumerate(tints)],
                   frames=len(tints), rests=range(1, len(tints) + 1))


def star_burst():
    # Found-word sparkle: an amber star that grows and fades once, then rests unseen on frame 1.
    pl = []
    for f in range(2, 13):
        k = (f - 1) / 11.0
        pl.append(shape("", star(0, 0, 14 + 20 * k, 6 + 8 * k, AMBER), alpha=round(1 - 0.8 * k, 2),
                        **{"from": f, "to": f}))
    return resting(pl, frames=12, rests=(1,))


# ------------------------------------------------------------------------------------------------ game 3

def game3():
    s = {}
    # Below the header: the root's corner, where its sound button lies, stays uncovered.
    s["ws3_Backgrounds"] = backgrounds(600, 964, y=86)
    s["ws3_BackgroundButton"] = plain([shape("face", palette_button(66))])
    # The selection card (Symbol45_349: a still clip of the game).
    s["Symbol45_349"] = resting([shape("face", card(0, 0, 576, 66, r=20, width=3))])
    s["ws3_FoundMark"] = resting([
        shape("", card(0, 0, 66, 66, fill="#ebe5d3", line=None, r=33), **{"from": 1, "to": 1}),
        shape("", card(0, 0, 66, 66, fill=GREEN, line=None, r=33) +
              [["lineStyle", 7, WHITE, 1, "round", "round"], ["moveTo", 18, 34], ["lineTo", 29, 45],
               ["lineTo", 49, 22], ["lineStyle", -1]], **{"from": 2, "to": 2}),
    ], frames=2, rests=(1, 2))
    notice = []
    for f in range(2, 41):
        a = 1 if f < 30 else round(1 - (f - 29) / 12.0, 2)
        notice.append(shape("", card(0, 0, 420, 64, fill=AMBER, line=None, r=20), alpha=a, **{"from": f, "to": f}))
        notice.append(label("", 0, 14, "ALREADY FOUND", 420, 40, 30, color=TEXT, bold=True, align="center",
                            **{"from": f, "to": f}))
    s["ws3_AlreadyFound"] = resting(notice, frames=40, rests=(1,))
    s["ws3_SubmitButton"] = text_button(300, 80, "FINISH", 34, fill=GREEN, r=26)
    pl = [
        place("bc", symbol="ws3_Backgrounds", mouseEnabled=False, mouseChildren=False),
        button(place("btnBc", 12, 12, symbol="ws3_BackgroundButton")),
        shape("", card(90, 12, 250, 66, r=20, width=3)),
        *caption_value("tf_score", 100, 14, 230, "SCORE", "0", 24, 34, align="left", value_colour=ACCENT),
        label("tf_c", 350, 20, "", 150, 50, 38, color=AMBER, bold=True, align="center"),
        label("tf_current", 3000, 20, "", 150, 50, 38, color=GREEN, bold=True, align="center"),
        place("", 12, 90, symbol="Symbol45_349", mouseEnabled=False, mouseChildren=False),
        label("tf_res", 30, 98, "", 460, 54, 40, color=ACCENT, bold=True),
        place("mcFound", 514, 90, symbol="ws3_FoundMark", mouseEnabled=False, mouseChildren=False),
        shape("", card(10, 154, 580, 772, r=24, width=3)),
        place("mcSelected", 90, 930, symbol="ws3_AlreadyFound", mouseEnabled=False, mouseChildren=False),
        button(place("btnSubmit", 150, 952, symbol="ws3_SubmitButton")),
    ]
    s["game3_342"] = plain(pl)
    return s, [{"name": "game3", "from": 7, "to": 7, "symbol": "game3_342", "scaleX": 0.6667, "scaleY": 0.6667}]


# ------------------------------------------------------------------------------------------------ game 8

# The board is drawn at 0.6 below a strip of buttons in the clip's y -60 to 6, the stage's top 44 pixels.
G8_SCALE = 0.6
G8_X, G8_Y = 20, 40


def game8():
    s = {}
    # Below the strip of buttons: the root's corner, where its sound button lies, stays uncovered.
    s["ws8_Backgrounds"] = backgrounds(700, 1080, x=-50, y=24)
    s["ws8_ExitButton"] = exit_button(66)
    s["ws8_BackgroundButton"] = plain([shape("face", palette_button(66))])
    # The highlight behind the list entry of the selection: its width is set to the word's.
    s["ws8_Highlight"] = resting([shape("", card(-50, -12, 100, 40, fill=AMBER, line=None, r=12))])
    pl = [
        place("bc", symbol="ws8_Backgrounds", mouseEnabled=False, mouseChildren=False),
        button(place("btnExit", 0, -60, symbol="ws8_ExitButton", mouseChildren=False)),
        button(place("btnBc", 78, -60, symbol="ws8_BackgroundButton")),
        shape("", card(160, -60, 170, 66, r=20, width=3)),
        *caption_value("tf_count", 160, -58, 170, "WORDS", "0/0", 24, 32),
        shape("", card(342, -60, 170, 66, r=20, width=3)),
        *caption_value("tf_score", 342, -58, 170, "BONUS", "+250", 24, 32, value_colour=GREEN),
        shape("", card(-6, 40, 612, 170, fill=ACCENT, line=None, r=22)),
        # The list entries copy this sample's shadow.
        label("ex", 0, 0, "WORD", 150, 40, 28, color=WHITE, bold=True, visible=False,
              filters=[{"kind": "dropShadow", "color": "#1b3a57", "alpha": 0.6, "blurX": 2, "blurY": 2,
                        "distance": 2, "angle": 90}]),
        place("high", 3000, 0, symbol="ws8_Highlight", mouseEnabled=False, mouseChildren=False),
        place("star", 3000, 0, symbol="StarExplosion", mouseEnabled=False, mouseChildren=False),
        label("tf_res", 0, 1008, "", 600, 44, 32, color=ACCENT, bold=True, align="center"),
    ]
    s["game8_444"] = plain(pl)
    return s, [{"name": "game", "from": 12, "to": 12, "symbol": "game8_444", "x": G8_X, "y": G8_Y,
                "scaleX": G8_SCALE, "scaleY": G8_SCALE}]


# ------------------------------------------------------------------------------------------------ game 39

def game39():
    s = {}
    s["ws39_BackgroundFrames"] = backgrounds(600, 1050)
    s["ws39_Background"] = plain([place("bc", symbol="ws39_BackgroundFrames")])
    s["ws39_ExitButton"] = exit_button(66)
    s["ws39_ColourButton"] = resting([shape("", palette_button(66, swatch=c), **{"from": k + 1, "to": k + 1})
                                      for k, c in enumerate(TINTS)], frames=len(TINTS),
                                     rests=range(1, len(TINTS) + 1))
    # The banner of the word to find (Symbol2kopie2_863: a still clip of the game), centred on its x.
    s["Symbol2kopie2_863"] = resting([
        shape("face", card(-288, 0, 576, 92, fill=ACCENT, line=None, r=24)),
        label("tf_caption", -270, 6, "FIND THIS WORD", 540, 32, 24, color="#cfe0f0", bold=True, align="center"),
        label("tf_word", -270, 34, "", 540, 56, 44, color=WHITE, bold=True, align="center"),
    ])
    pl = [
        place("bc", symbol="ws39_Background", mouseEnabled=False, mouseChildren=False),
        button(place("btnExit", 12, 10, symbol="ws39_ExitButton", mouseChildren=False)),
        button(place("c1", 90, 10, symbol="ws39_ColourButton", mouseChildren=False)),
        shape("", card(176, 10, 180, 66, r=20, width=3)),
        *caption_value("tf_count", 176, 12, 180, "WORD", "", 24, 32),
        shape("", card(368, 10, 220, 66, r=20, width=3)),
        *caption_value("tf_score", 368, 12, 220, "SCORE", "1000", 24, 32, value_colour=ACCENT),
        place("mcWord", 300, 88, symbol="Symbol2kopie2_863", mouseEnabled=False, mouseChildren=False),
        label("ex", 0, 0, "", 81, 81, 70, visible=False),
        shape("", card(8, 184, 584, 822, r=24, width=3)),
        place("star", 3000, 0, symbol="StarExplosion", mouseEnabled=False, mouseChildren=False),
        label("tf_res", 0, 1006, "", 600, 44, 32, color=ACCENT, bold=True, align="center"),
    ]
    s["game39_839"] = plain(pl, frames=3, labels={"over": 3})
    return s, [{"name": "game", "from": 43, "to": 43, "symbol": "game39_839", "scaleX": 0.6667, "scaleY": 0.6667}]


# ------------------------------------------------------------------------------------------------ game 78

def themed_panel(name, backdrop, first_title, with_again, score_caption):
    """Symbols of a level's completion panel: `name` (class LevelDonePanel), its backdrop and buttons."""
    s = {}
    rows = 4 if with_again else 3
    h = 160 + rows * 56
    top = 350 - h / 2
    s[name + "_Next"] = {"frames": 2, "class": "RestingClip", "rests": [1, 2], "placements": [
        shape("face", card(0, 0, 280, 48, fill=GREEN, line=None)),
        label("label", 0, 11, "NEXT LEVEL", 280, 28, 20, color=WHITE, bold=True, align="center", **{"from": 1, "to": 1}),
        label("label", 0, 11, "BACK TO THE LIST" if with_again else "BACK TO THE MENU", 280, 28, 20, color=WHITE,
              bold=True, align="center", **{"from": 2, "to": 2}),
    ]}
    s[name + "_Again"] = text_button(280, 48, "PLAY AGAIN", 20)
    s[name + "_Submit"] = text_button(280, 48, "SUBMIT SCORE", 20, fill=ACCENT2)
    s[name + "_Exit"] = text_button(280, 48, "LEVELS" if with_again else "MENU", 20, fill=MUTED)
    pl = [shape("", rect(0, 0, 400, 700, "#000000", 0.45)),
          place("bc", 200, 350, symbol=backdrop, mouseEnabled=False, mouseChildren=False)]
    y = top + 18
    if with_again:
        pl.append(label("tt", 30, y, first_title, 340, 36, 28, color=GREEN, bold=True, align="center"))
    else:
        pl.append(label("tf_level", 40, y, "LEVEL", 136, 36, 26, color=GREEN, bold=True, align="right"))
        pl.append(label("", 184, y, "COMPLETE", 170, 36, 26, color=GREEN, bold=True))
    pl.append(label("", 30, y + 44, score_caption, 340, 24, 18, color=CAPTION_BOTH, bold=True, align="center"))
    pl.append(label("tf_score", 30, y + 66, "0", 340, 46, 36, color=ACCENT, bold=True, align="center"))
    by = y + 124
    buttons = [("btnNext", name + "_Next")] + ([("btnAgain", name + "_Again")] if with_again else []) + \
              [("btnSubmit", name + "_Submit"), ("btnExit", name + "_Exit")]
    for n, sym in buttons:
        pl.append(button(place(n, 60, by, symbol=sym)))
        by += 56
    s[name] = plain(pl, cls="LevelDonePanel")
    return s, h


def hint_marker():
    # A ring centred on its origin, as wide as a 7 x 7 cell is at 0.7.
    return resting([shape("", [["lineStyle", 6, AMBER, 1], ["circle", 0, 0, 30], ["lineStyle", -1],
                               ["beginFill", AMBER, 0.25], ["circle", 0, 0, 30], ["endFill"]])])


def hint_button(name, w, h, size):
    return plain([shape("face", card(0, 0, w, h, fill=AMBER, line=None, r=14)),
                  label("tf", 0, (h - size * 1.25) / 2, "USE HINT (0)", w, size * 1.3, size, color=TEXT, bold=True,
                        align="center")])


def game78():
    s = {}
    s["BC_ftw_1509"] = backgrounds(400, 700, tints=TINTS[:3])
    s["ws78_ExitButton"] = exit_button(44)
    s["Symbol21_ftw_1513"] = resting([shape("", card(0, 0, 388, 50, r=16))])          # the title card
    s["Symbol140_ftw_1542"] = resting([shape("", card(0, 0, 96, 50, r=16))])          # the level card
    s["Symbol19_ftw_1532"] = resting([shape("", card(0, 0, 116, 50, r=16))])          # the bonus card
    s["Symbol74kopie5copy_ftw_1523"] = resting([shape("", card(0, 0, 362, 364, line=None, r=20))])  # the grid card
    s["Symbol24_ftw_1537"] = resting([shape("", card(0, 0, 388, 84, fill="#f6f0de", line=OUTLINE, r=16))])  # list
    s["ws78_Blocker"] = resting([shape("", [["lineStyle", 3, OUTLINE, 1], ["roundRect", 14, 210, 362, 364, 20, 20],
                                            ["lineStyle", -1]])])
    s["ws78_HintButton"] = hint_button("ws78_HintButton", 126, 50, 16)
    s["ws78_HintMarker"] = hint_marker()
    s["ws78_DialogCard"] = resting([shape("", rect(0, 0, 400, 700, "#000000", 0.45)),
                                    shape("", card(30, 220, 340, 250, r=22, width=3)),
                                    label("", 30, 246, "WELCOME BACK!", 340, 36, 28, color=ACCENT, bold=True,
                                          align="center"),
                                    label("", 50, 290, "Continue where you stopped, or start the forty levels again?",
                                          300, 52, 18, color=TEXT, align="center", wrap=True)])
    s["ws78_LoadButton"] = text_button(280, 48, "CONTINUE", 20, fill=GREEN)
    s["ws78_NewButton"] = text_button(280, 48, "NEW GAME", 20)
    # The level banner: it comes in over the grid, holds, fades and rests unseen on frame 35.
    banner = []
    for f in range(1, 35):
        if f <= 5:
            a, dy = f / 5.0, (5 - f) * 6
        elif f <= 26:
            a, dy = 1, 0
        else:
            a, dy = round(1 - (f - 26) / 8.0, 2), 0
        banner.append(shape("", card(-150, -34 + dy, 300, 68, fill=ACCENT, line=None, r=20), alpha=a,
                            **{"from": f, "to": f}))
    banner.append(label("tf", -150, -18, "LEVEL", 300, 40, 30, color=WHITE, bold=True, align="center",
                        **{"from": 1, "to": 26}))
    s["Symbol16_ftw_1541"] = plain(banner, frames=35)
    # The found-word popup: a green card with the word that rises and fades.
    s["ws78_PopupCard"] = plain([shape("face", card(-140, -26, 280, 52, fill=GREEN, line=None, r=18)),
                                 label("tf", -140, -15, "", 280, 32, 24, color=WHITE, bold=True, align="center")])
    # One instance across the animation: frame 2 writes the word into it.
    popup = [place("c", 200, 612, symbol="ws78_PopupCard", **{"from": 2, "to": 19})]
    s["Symbol9_ftw_1526"] = plain(popup, frames=20)
    panel, h = themed_panel("Symbol57_ftw_1530", "ws78_PanelBackdrop", "LEVEL COMPLETE", False, "TOTAL SCORE")
    s.update(panel)
    grow = []
    for f in range(1, 13):
        k = 1 if f == 1 else min(1, 0.85 + 0.15 * (f - 1) / 10.0)
        grow.append(shape("", card(-170 * k, -h / 2 * k, 340 * k, h * k, r=22, width=3), **{"from": f, "to": f}))
    s["ws78_PanelBackdrop"] = resting(grow, frames=12, rests=(1, 12))

    all_frames = {"from": 1, "to": 5}
    pl = [
        place("bc", symbol="BC_ftw_1509", mouseEnabled=False, mouseChildren=False, **all_frames),
        place("", 6, 4, symbol="Symbol21_ftw_1513", mouseEnabled=False, **all_frames),
        button(place("btnExit", 10, 7, symbol="ws78_ExitButton", **all_frames)),
        label("tf_name", 60, 6, "", 230, 26, 20, color=ACCENT, bold=True, **all_frames),
        label("tf_diff", 60, 30, "", 230, 22, 16, color=MUTED, bold=True, **all_frames),
        place("", 298, 4, symbol="Symbol140_ftw_1542", mouseEnabled=False, **all_frames),
        label("", 298, 6, "LEVEL", 96, 20, 16, color=MUTED, bold=True, align="center", **all_frames),
        label("tf_level", 298, 24, "", 96, 28, 20, color=TEXT, bold=True, align="center", **all_frames),
        place("", 6, 60, symbol="Symbol19_ftw_1532", mouseEnabled=False, **all_frames),
        label("", 6, 62, "BONUS", 116, 20, 16, color=MUTED, bold=True, align="center", **all_frames),
        label("tf_limit", 6, 80, "+75", 116, 28, 20, color=GREEN, bold=True, align="center", **all_frames),
        label("tf_res", 126, 70, "", 136, 32, 22, color=ACCENT, bold=True, align="center", **all_frames),
        button(place("btnHint", 266, 60, symbol="ws78_HintButton", **all_frames)),
        place("", 6, 118, symbol="Symbol24_ftw_1537", mouseEnabled=False, **all_frames),
        place("", 14, 210, symbol="Symbol74kopie5copy_ftw_1523", mouseEnabled=False, **all_frames),
        place("h", 3000, 0, symbol="ws78_HintMarker", mouseEnabled=False, mouseChildren=False, **all_frames),
        place("", 200, 390, symbol="Symbol16_ftw_1541", mouseEnabled=False, mouseChildren=False,
              **{"from": 2, "to": 2}),
        place("mcEfekt", 0, 0, symbol="Symbol9_ftw_1526", mouseEnabled=False, mouseChildren=False, **all_frames),
        place("mcDone", 0, 0, symbol="Symbol57_ftw_1530", visible=False, **{"from": 2, "to": 2}),
        place("ccc", 0, 0, symbol="ws78_DialogCard", **{"from": 1, "to": 1}),
        button(place("btnLoad", 60, 354, symbol="ws78_LoadButton", **{"from": 1, "to": 1})),
        button(place("btnNew", 60, 410, symbol="ws78_NewButton", **{"from": 1, "to": 1})),
        place("blocker", 0, 0, symbol="ws78_Blocker", mouseEnabled=False, mouseChildren=False, **all_frames),
    ]
    s["gameWs_ftw_1508"] = plain(pl, frames=5, labels={"game": 2, "restart": 3, "exit": 4, "submit": 5})
    return s, [{"name": "game", "from": 82, "to": 82, "symbol": "gameWs_ftw_1508"}]


# ------------------------------------------------------------------------------------------------ game 81

def styled(light_ops, dark_ops):
    """A LevelSeriesBackground: frame 1 the light style, frame 2 the dark one."""
    return plain([shape("", light_ops, **{"from": 1, "to": 1}), shape("", dark_ops, **{"from": 2, "to": 2})],
                 frames=2, cls="LevelSeriesBackground")


def game81():
    s = {}
    # Backgrounds and decorations that follow the stored style.
    s["Symbol6_150_1545"] = styled(rect(0, 0, 400, 700, BG), rect(0, 0, 400, 700, DARK_BG))
    s["Symbol26_150_1550"] = styled(card(4, 4, 392, 52, r=16), card(4, 4, 392, 52, fill=DARK_PANEL, line=None, r=16))
    s["Symbol2_150_1559"] = styled(card(4, 58, 392, 50, r=16), card(4, 58, 392, 50, fill=DARK_PANEL, line=None, r=16))
    s["Symbol11_150_1552"] = styled(card(2, 110, 396, 532, fill="#f6f0de", line=None, r=16),
                                    card(2, 110, 396, 532, fill="#263d54", line=None, r=16))
    s["Symbol4_150_1549"] = styled(card(4, 644, 392, 52, r=16), card(4, 644, 392, 52, fill=DARK_PANEL, line=None, r=16))
    # The puzzle's background with its grid card and word-list panel.
    s["KopieSymbol14_150_1573"] = styled(
        rect(0, 0, 400, 700, BG) + card(6, 60, 388, 154, fill="#f6f0de", line=OUTLINE, r=16) + card(18, 218, 362, 432, r=18),
        rect(0, 0, 400, 700, DARK_BG) + card(6, 60, 388, 154, fill="#263d54", line=None, r=16) +
        card(18, 218, 362, 432, fill=DARK_PANEL, line=None, r=18))
    # The completion card: light or dark, so that the score's colour of the dark style shows.
    s["ws81_PanelFace"] = styled(card(-170, -192, 340, 384, r=22, width=3),
                                 card(-170, -192, 340, 384, fill=DARK_PANEL, line="#41617f", r=22, width=3))
    # Still clips of the level screen and the puzzle: outlines and captions that read on both styles.
    s["Symbol17_150_1556"] = resting([label("", 0, 0, "D-E 150", 120, 30, 24, color=AMBER, bold=True)])
    s["Symbol74kopie5copy_150_1566"] = resting([shape("", [["lineStyle", 3, OUTLINE, 1],
                                                           ["roundRect", 0, 0, 362, 432, 18, 18], ["lineStyle", -1]])])
    s["Symbol21_150_1576"] = resting([shape("", [["lineStyle", 2, OUTLINE, 1], ["roundRect", 0, 0, 120, 46, 14, 14],
                                                 ["lineStyle", -1]])])
    s["Symbol15_150_1577"] = resting([shape("", [["lineStyle", 2, OUTLINE, 1], ["roundRect", 0, 0, 388, 154, 16, 16],
                                                 ["lineStyle", -1]])])
    s["Symbol140_150_1584"] = resting([shape("", card(0, 0, 96, 46, r=14))])
    # Buttons.
    s["ws81_ExitButton"] = exit_button(44)
    s["ws81_IconButton_Light"] = plain([shape("face", card(0, 0, 48, 44, fill=ACCENT2, line=None, r=14) +
                                             [["beginFill", WHITE, 1], ["circle", 24, 22, 11], ["endFill"],
                                              ["beginFill", ACCENT2, 1], ["circle", 29, 17, 10], ["endFill"]])])
    s["ws81_IconButton_Relax"] = text_button(96, 44, "RELAX", 18, fill=ACCENT2, r=14)
    s["ws81_MuteButton"] = resting([shape("face", card(0, 0, 48, 44, fill=ACCENT2, line=None, r=14) +
                                          [["beginFill", WHITE, 1], ["moveTo", 12, 17], ["lineTo", 19, 17],
                                           ["lineTo", 27, 10], ["lineTo", 27, 34], ["lineTo", 19, 27],
                                           ["lineTo", 12, 27], ["lineTo", 12, 17], ["endFill"],
                                           ["lineStyle", 3, WHITE, 1, "round"], ["moveTo", 32, 16],
                                           ["curveTo", 37, 22, 32, 28], ["lineStyle", -1]])])
    s["ws81_LeaderboardButton"] = plain([shape("face", card(0, 0, 48, 40, fill=ACCENT2, line=None, r=12) +
                                              rect(11, 22, 8, 12, WHITE) + rect(20, 12, 8, 22, WHITE) +
                                              rect(29, 18, 8, 16, WHITE))])
    s["ws81_SubmitButton"] = text_button(100, 40, "SUBMIT", 16, fill=GREEN, r=12)
    s["ws81_PageButton_Prev"] = plain([shape("face", card(0, 0, 56, 44, fill=ACCENT, line=None, r=14) +
                                            [["lineStyle", 4, WHITE, 1, "round", "round"], ["moveTo", 32, 12],
                                             ["lineTo", 22, 22], ["lineTo", 32, 32], ["lineStyle", -1]])])
    s["ws81_PageButton_Next"] = plain([shape("face", card(0, 0, 56, 44, fill=ACCENT, line=None, r=14) +
                                            [["lineStyle", 4, WHITE, 1, "round", "round"], ["moveTo", 24, 12],
                                             ["lineTo", 34, 22], ["lineTo", 24, 32], ["lineStyle", -1]])])
    # A level button: its mark `bc` (1 not finished, 2 finished) is its face.
    s["ws81_LevelMark"] = resting([
        shape("", card(0, 0, 186, 60, r=14), **{"from": 1, "to": 1}),
        shape("", card(0, 0, 186, 60, fill="#dcefe2", line=GREEN, r=14) +
              [["lineStyle", 3, GREEN, 1, "round", "round"], ["moveTo", 160, 14], ["lineTo", 166, 20],
               ["lineTo", 176, 8], ["lineStyle", -1]], **{"from": 2, "to": 2}),
    ], frames=2, rests=(1, 2))
    s["Symbol1_150_1555"] = plain([
        place("bc", symbol="ws81_LevelMark"),
        label("tf_level", 10, 6, "#1", 60, 20, 16, color=MUTED, bold=True),
        shape("", star(86, 16, 7, 3, AMBER)),
        label("tf_best", 96, 6, "0", 56, 20, 16, color=TEXT, bold=True),
        label("tf_cat", 10, 28, "", 170, 26, 18, color=ACCENT, bold=True),
    ])
    holder = []
    for k in range(15):
        col, row = k % 2, k // 2
        holder.append(button(place("b%d" % (k + 1), 6 + col * 196, row * 66, symbol="Symbol1_150_1555")))
    s["ws81_LevelHolder"] = plain(holder)

    # The puzzle.
    panel, _ = themed_panel("Symbol57_150_1572", "ws81_PanelBackdrop", "LEVEL COMPLETE", True, "SERIES TOTAL")
    s.update(panel)
    s["ws81_PanelBackdrop"] = resting([place("face", symbol="ws81_PanelFace")])
    s["ws81_HintButton"] = hint_button("ws81_HintButton", 150, 44, 16)
    s["ws81_HintMarker"] = hint_marker()
    two = {"from": 1, "to": 2}
    puzzle = [
        place("", symbol="KopieSymbol14_150_1573", mouseEnabled=False, mouseChildren=False),
        button(place("btnExit", 6, 6, symbol="ws81_ExitButton")),
        label("tf_name", 56, 10, "", 250, 30, 22, color=ACCENT, bold=True),
        place("", 298, 4, symbol="Symbol140_150_1584", mouseEnabled=False),
        label("", 298, 5, "LEVEL", 96, 20, 16, color=MUTED, bold=True, align="center"),
        label("tf_level", 298, 23, "", 96, 24, 18, color=TEXT, bold=True, align="center"),
        label("tf_res", 56, 36, "", 240, 22, 16, color=CAPTION_BOTH, bold=True),
        place("", 6, 60, symbol="Symbol15_150_1577", mouseEnabled=False),
        place("", 18, 218, symbol="Symbol74kopie5copy_150_1566", mouseEnabled=False),
        place("", 6, 652, symbol="Symbol21_150_1576", mouseEnabled=False),
        label("", 6, 653, "BONUS", 120, 20, 16, color=CAPTION_BOTH, bold=True, align="center"),
        label("tf_limit", 6, 671, "+100", 120, 26, 20, color=GREEN, bold=True, align="center"),
        button(place("btnHint", 244, 652, symbol="ws81_HintButton")),
        place("h", 3000, 0, symbol="ws81_HintMarker", mouseEnabled=False, mouseChildren=False),
        place("mcDone", 0, 0, symbol="Symbol57_150_1572", visible=False, **two),
    ]
    s["gameWs_150_1560"] = plain(puzzle, frames=3, labels={"preload": 1, "restart": 3})

    two = {"from": 1, "to": 2}
    screen = [
        place("bc", symbol="Symbol6_150_1545", mouseEnabled=False, mouseChildren=False, **two),
        place("", symbol="Symbol26_150_1550", mouseEnabled=False, mouseChildren=False, **{"from": 2, "to": 2}),
        place("", symbol="Symbol2_150_1559", mouseEnabled=False, mouseChildren=False, **{"from": 2, "to": 2}),
        place("", symbol="Symbol11_150_1552", mouseEnabled=False, mouseChildren=False, **{"from": 2, "to": 2}),
        place("", symbol="Symbol4_150_1549", mouseEnabled=False, mouseChildren=False, **{"from": 2, "to": 2}),
        button(place("btnExit", 10, 10, symbol="ws81_ExitButton", **{"from": 2, "to": 2})),
        place("", 62, 16, symbol="Symbol17_150_1556", mouseEnabled=False, **{"from": 2, "to": 2}),
        button(place("btnLight", 180, 10, symbol="ws81_IconButton_Light", **{"from": 2, "to": 2})),
        button(place("btnRelax", 236, 10, symbol="ws81_IconButton_Relax", **{"from": 2, "to": 2})),
        button(place("btnMute", 344, 10, symbol="ws81_MuteButton", **{"from": 2, "to": 2})),
        label("tf_overall", 14, 66, "OVERALL: 0", 210, 28, 20, color=ACCENT, bold=True, **{"from": 2, "to": 2}),
        button(place("btnRes100", 232, 60, symbol="ws81_LeaderboardButton", **{"from": 2, "to": 2})),
        button(place("btnSubmit", 288, 60, symbol="ws81_SubmitButton", **{"from": 2, "to": 2})),
        place("holder", 0, 116, symbol="ws81_LevelHolder", **{"from": 2, "to": 2}),
        button(place("btnPrev", 10, 648, symbol="ws81_PageButton_Prev", **{"from": 2, "to": 2})),
        label("tf_page", 100, 656, "1/10", 200, 30, 22, color=ACCENT, bold=True, align="center",
              **{"from": 2, "to": 2}),
        button(place("btnNext", 334, 648, symbol="ws81_PageButton_Next", **{"from": 2, "to": 2})),
        place("game", symbol="gameWs_150_1560", **{"from": 3, "to": 3}),
    ]
    s["ws400_150_1544"] = plain(screen, frames=3, labels={"menu": 2, "game": 3})
    return s, [{"name": "ws", "from": 85, "to": 85, "symbol": "ws400_150_1544"}]


# ------------------------------------------------------------------------------------------------ games 70-75

def champion():
    s = {}
    s["ws70_Backgrounds"] = backgrounds(400, 700, tints=TINTS[:4])
    s["ws70_EndButton"] = text_button(220, 48, "SEE MY SCORE", 20, fill=GREEN)
    s["mcComplete_tch_1471"] = plain([
        shape("", rect(0, 0, 400, 700, "#000000", 0.45)),
        shape("", card(40, 240, 320, 210, r=22, width=3)),
        label("", 40, 264, "BOARD CLEARED!", 320, 36, 28, color=GREEN, bold=True, align="center"),
        label("", 40, 306, "+2500 BONUS", 320, 30, 22, color=AMBER, bold=True, align="center"),
        button(place("btnEnd", 90, 366, symbol="ws70_EndButton")),
    ])
    s["ws_fairly_tch_1456"] = plain([
        place("bc", symbol="ws70_Backgrounds", mouseEnabled=False, mouseChildren=False),
        place("game", 11, 96, symbol="Game_tch_1459"),
        place("lvlInfo", symbol="Symbol40_tch_1466"),
        label("tf_best", 3000, 0, "", 100, 20, 16, color=MUTED),
        place("mcComplete", symbol="mcComplete_tch_1471"),
    ])
    return s, [{"name": "game", "from": 74 + k, "to": 74 + k, "symbol": "ws_fairly_tch_1456"} for k in range(6)]


for name, build in (("game3.json", game3), ("game8.json", game8), ("game39.json", game39), ("game78.json", game78),
                    ("game81.json", game81), ("game70_container.json", champion)):
    symbols, root = build()
    write_document(os.path.join(OUT, name), symbols, root)
