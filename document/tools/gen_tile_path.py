#!/usr/bin/env python3
"""Writes the documents of the tile-path games: document/game1.json (VUZO RAVIR: its host, board, intro and
small clips, on root frame "g1"), document/game31.json (THE HEARTS: the board and the mode banner on the
frames of games 31 to 33) and document/game70.json (the play screen of the WS CHAMPION grids and the level
screen's banner; the level screen that holds them belongs to the word search games).

Run from anywhere: python3 document/tools/gen_tile_path.py [folder] (the document folder by default). The
files are generated: edit here, not there."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)  # docgen lies beside this script
from docgen import (ACCENT, ACCENT2, AMBER, BG, GREEN, GREY, MUTED, OUTLINE, PANEL, RED, TEXT, WHITE,  # noqa: E402
                    button, card, chevron, place, resting, star, text, write_document)

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(HERE)


def plain(placements, frames=1):
    return {"frames": frames, "placements": placements}


def shape(name, ops, **kw):
    p = {"name": name} if name else {}
    p.update(kw)
    p["shape"] = ops
    return p


def exit_button():
    # A back arrow on the accent: leaves the game for its result.
    return plain([shape("face", card(0, 0, 48, 48, fill=ACCENT2, line=None) + chevron(True, 48, 48))])


def caption_card(x, y, w, h, caption):
    return [shape("", card(x, y, w, h)),
            place("", x, y + 2, mouseEnabled=False, text=text(caption, w, 20, size=16, color=MUTED, bold=True,
                                                              align="center"))]


def fade(name, symbol, x, y, start, end, fade_in=3, fade_out=3, **kw):
    """Placements of one instance over frames start..end, fading in at the start and out at the end."""
    pl = []
    steps = []
    for k in range(fade_in):
        steps.append((start + k, start + k, round((k + 1) / (fade_in + 1), 2)))
    steps.append((start + fade_in, end - fade_out, 1))
    for k in range(fade_out):
        steps.append((end - fade_out + 1 + k, end - fade_out + 1 + k, round(1 - (k + 1) / (fade_out + 1), 2)))
    for a, b, alpha in steps:
        if a > b:
            continue
        p = place(name, x, y, symbol=symbol, **{"from": a, "to": b})
        if alpha != 1:
            p["alpha"] = alpha
        p.update(kw)
        pl.append(p)
    return pl


# =============================================================================================== game 1

def game1():
    s = {}
    s["TilePathExitButton"] = exit_button()

    # The host: background with the chain bar, the board, the popup, the chain caption, the notice, the intro.
    s["game1_310"] = {"frames": 1, "labels": {"game": 1}, "placements": [
        place("podklad", symbol="Symbol146copy_319"),
        place("game", 17, 92, symbol="Game_313"),
        place("mcScore", -3000, 0, mouseEnabled=False, mouseChildren=False, symbol="Symbol20kopie8_322"),
        place("mchain", 17, 63, mouseEnabled=False, mouseChildren=False, symbol="Symbol22_327"),
        place("exist", 50, 588, mouseEnabled=False, mouseChildren=False, symbol="Symbol22kopie3_328"),
        place("lvlInfo", 0, 0, mouseEnabled=False, mouseChildren=False, symbol="Symbol40_321"),
    ]}
    # Background: the two cards of the clock and the score, the board's tray, the word card and the bar.
    s["Symbol146copy_319"] = resting(
        caption_card(64, 8, 100, 48, "TIME") + caption_card(172, 8, 164, 48, "SCORE") + [
            shape("tray", card(11, 86, 378, 560, fill="#efe6cf", line=OUTLINE, r=14)),
            shape("wordCard", card(17, 650, 196, 46)),
            shape("track", card(80, 67, 220, 14, fill="#e4dccb", line=None, r=14)),
            place("scaler", 80, 67, mouseEnabled=False, symbol="Symbol173_325"),
        ])
    # The chain bar: an amber fill; played when full, it flashes once and rests again.
    bar = [shape("fill", card(0, 0, 220, 14, fill=AMBER, line=None, r=14), **{"from": 1, "to": 1})]
    for f, colour in ((2, "#f7c65a"), (3, "#fbd985"), (4, "#fde9b4"), (5, "#fbd985"), (6, "#f7c65a"), (7, AMBER)):
        bar.append(shape("fill", card(0, 0, 220, 14, fill=colour, line=None, r=14), **{"from": f, "to": f}))
    s["Symbol173_325"] = resting(bar, frames=7)
    # The floating score: centred on its origin, so that holding x within 40 to 350 keeps it on the stage.
    s["Symbol20kopie8_322"] = resting([
        shape("face", card(-50, -30, 100, 60, fill=ACCENT, line=None, r=14)),
        place("tf_score", -50, -28, text=text("", 100, 30, size=24, color=WHITE, bold=True, align="center")),
        place("tf_word", -50, 2, text=text("", 100, 24, size=16, color=AMBER, bold=True, align="center")),
    ])
    s["Symbol22_327"] = resting([place("label", 0, 0, text=text("CHAIN", 60, 24, size=16, color=MUTED, bold=True))])
    # The not-a-word notice: blank at rest, shown for a second when played from frame 2.
    s["Symbol22kopie3_328"] = resting(fade("toast", "TilePathNotWord", 0, 0, 2, 45), frames=45)
    s["TilePathNotWord"] = plain([
        shape("face", card(0, 0, 300, 48, fill=RED, line=None)),
        place("label", 0, 12, text=text("NOT A WORD", 300, 26, size=20, color=WHITE, bold=True, align="center")),
    ])
    # The count-down: 3, 2, 1 over the hidden board, then GO (seen only when sent past frame 61).
    intro = []
    for number, a, b in (("3", 2, 20), ("2", 21, 40), ("1", 41, 60), ("GO!", 61, 90)):
        intro += fade("count", "TilePathCount" + ("Go" if number == "GO!" else number), 120, 286, a, b,
                      fade_in=2, fade_out=2)
    s["Symbol40_321"] = {"frames": 90, "placements": intro}
    for number in ("3", "2", "1", "GO!"):
        s["TilePathCount" + ("Go" if number == "GO!" else number)] = plain([
            shape("face", [["beginFill", ACCENT, 0.92], ["circle", 80, 80, 80], ["endFill"]]),
            place("caption", 0, 34, text=text("GET READY", 160, 24, size=16, color=WHITE, bold=True,
                                              align="center")),
            place("label", 0, 58, text=text(number, 160, 60, size=48, color=AMBER, bold=True, align="center")),
        ])

    # The board: its texts and buttons around the tiles (the tiles are added by code at 61-pixel steps).
    s["Game_313"] = plain([
        place("tf_time", 47, -66, text=text("03:00", 100, 28, size=22, color=TEXT, bold=True, align="center")),
        place("tf_score", 155, -66, text=text("0", 164, 28, size=22, color=ACCENT, bold=True, align="center")),
        place("tf_current", 286, -30, text=text("", 80, 26, size=20, color="#b07b12", bold=True, align="right")),
        place("tf_word", 8, 566, text=text("", 136, 30, size=22, color=TEXT, bold=True)),
        place("tf_bonus", 144, 566, text=text("", 48, 30, size=20, color="#b07b12", bold=True, align="right")),
        button(place("btnErase", 204, 558, symbol="TilePathEraseButton")),
        button(place("btnSub", 288, 558, symbol="TilePathSubmitButton")),
    ])
    s["TilePathEraseButton"] = plain([
        shape("face", card(0, 0, 78, 46, fill=ACCENT2, line=None)),
        place("label", 0, 11, text=text("ERASE", 78, 24, size=18, color=WHITE, bold=True, align="center")),
    ])
    s["TilePathSubmitButton"] = plain([
        shape("face", card(0, 0, 78, 46, fill=GREEN, line=None)),
        place("label", 0, 11, text=text("SUBMIT", 78, 24, size=18, color=WHITE, bold=True, align="center")),
    ])
    root = [
        place("game", symbol="game1_310", **{"from": 5, "to": 5}),
        button(place("btnExit", 8, 8, symbol="TilePathExitButton", **{"from": 5, "to": 5})),
    ]
    return s, root


# ============================================================================================ hearts

HEART_X, HEART_Y = 37.5, 236


def hearts():
    s = {}
    ox, oy = HEART_X, HEART_Y  # the board's top left on the stage; the game's children are placed from it

    def at(x, y):
        return x - ox, y - oy

    pl = [shape("tray", card(-8, -8, 341, 341, fill="#efe6cf", line=OUTLINE, r=18))]
    pl.append(button(place("btnQuit", *at(8, 8), symbol="TilePathExitButton")))
    pl.append(place("tf_title", *at(64, 16), mouseEnabled=False,
                    text=text("THE HEARTS", 272, 34, size=26, color=ACCENT, bold=True, align="center")))
    pl.append(place("mcLimit", *at(37.5, 74), mouseEnabled=False, symbol="_40_Symbol122_759"))
    pl.append(place("tf_time", *at(37.5, 98), mouseEnabled=False,
                    text=text("", 150, 36, size=28, color=TEXT, bold=True, align="center")))
    x, y = at(212.5, 74)
    for p in caption_card(x, y, 150, 64, "SCORE"):
        pl.append(p)
    pl.append(place("tf_score", *at(212.5, 98), mouseEnabled=False,
                    text=text("0", 150, 36, size=28, color=ACCENT, bold=True, align="center")))
    pl.append(shape("track", card(*at(100, 158), 200, 14, fill="#e4dccb", line=None, r=14)))
    pl.append(place("scaler", *at(100, 158), mouseEnabled=False, mouseChildren=False, symbol="HeartsBonusBar"))
    pl.append(place("tf_ready", *at(0, 184), mouseEnabled=False, **{"from": 1, "to": 1},
                    text=text("GET READY", 400, 30, size=20, color=MUTED, bold=True, align="center")))
    pl.append(place("tf_bonus", *at(100, 180), mouseEnabled=False, **{"from": 2, "to": 2},
                    text=text("", 200, 32, size=24, color="#b07b12", bold=True, align="center")))
    pl.append(place("tf_hint", *at(20, 585), mouseEnabled=False, **{"from": 2, "to": 2},
                    text=text("Drag over touching hearts of one colour.", 360, 24, size=16, color=MUTED,
                              align="center")))
    pl.append(place("mcScore", -8, -8, mouseEnabled=False, mouseChildren=False, symbol="Symbol20kopie8copy2_766"))
    s["Gamecopy2_755"] = plain(pl, frames=2)

    s["_40_Symbol122_759"] = resting(caption_card(0, 0, 150, 64, "LEFT"))
    # The bonus bar: 200 pixels wide at full scale; its glow sweeps across while it is full.
    s["HeartsBonusBar"] = plain([
        shape("fill", card(0, 0, 200, 14, fill=AMBER, line=None, r=14)),
        place("bc", mouseEnabled=False, symbol="Symbol128_758"),
    ])
    glow = []
    for f in range(2, 21):
        x = round(4 + (f - 2) * 9.5, 1)
        glow.append(shape("shine", [["beginFill", WHITE, 0.6], ["roundRect", x, 2, 20, 10, 10, 10], ["endFill"]],
                          **{"from": f, "to": f}))
    s["Symbol128_758"] = {"frames": 20, "placements": glow}
    # Kept above the hearts and the burst pieces: the board's rim.
    s["Symbol20kopie8copy2_766"] = resting([shape("rim", [["lineStyle", 4, ACCENT, 1],
                                                           ["roundRect", 0, 0, 341, 341, 18, 18],
                                                           ["lineStyle", -1]])])

    # The mode banner: the mode text for twenty frames, and the end button of game 33 from "gameOver".
    # One `info` from frame 2 to 21: the text written on frame 2 stays for the whole run.
    banner = [place("info", 40, 340, symbol="HeartsModeCard", **{"from": 2, "to": 21})]
    banner.append(place("shade", 0, 0, symbol="HeartsGameOverCard", **{"from": 52, "to": 52}))
    banner.append(button(place("btnEnd", 100, 632, symbol="HeartsEndButton", **{"from": 52, "to": 52})))
    s["HeartsInfocopy_761"] = {"frames": 52, "labels": {"gameOver": 52}, "placements": banner}
    s["HeartsModeCard"] = plain([
        shape("face", card(0, 0, 320, 84, fill=ACCENT, line=None, r=18)),
        place("tf", 0, 20, text=text("", 320, 44, size=32, color=WHITE, bold=True, align="center")),
    ])
    s["HeartsGameOverCard"] = plain([
        shape("face", card(30, 574, 340, 116, fill=PANEL)),
        place("label", 30, 584, text=text("NO MOVES LEFT", 340, 32, size=24, color=RED, bold=True,
                                          align="center")),
    ])
    s["HeartsEndButton"] = plain([
        shape("face", card(0, 0, 200, 48, fill=GREEN, line=None)),
        place("label", 0, 12, text=text("SEE SCORE", 200, 26, size=20, color=WHITE, bold=True, align="center")),
    ])

    root = []
    for frame in (35, 36, 37):  # games 31, 32 and 33
        span = {"from": frame, "to": frame}
        root.append(place("game", HEART_X, HEART_Y, symbol="Gamecopy2_755", **span))
        root.append(place("lvlInfo", mouseEnabled=True, symbol="HeartsInfocopy_761", **span))
    return s, root


# ========================================================================================= champion

# The level screen places the play screen at (11, 96): its grid then fills the stage below a 96-pixel band.
CHAMP_X, CHAMP_Y = 11, 96


def champion():
    s = {}
    ox, oy = CHAMP_X, CHAMP_Y

    def at(x, y):
        return x - ox, y - oy

    pl = [
        place("bcc", -5, -5, mouseEnabled=False, symbol="Symbol134_tc_2285"),
        place("holder", mouseEnabled=False, mouseChildren=False, symbol="Symbol115_tch_1457"),
        button(place("btnExit", *at(8, 8), symbol="Symbol126_tch_2303")),
    ]
    x, y = at(64, 8)
    pl += caption_card(x, y, 150, 48, "SCORE")
    pl.append(place("tf_score", *at(64, 26), mouseEnabled=False,
                    text=text("0", 150, 28, size=22, color=ACCENT, bold=True, align="center")))
    pl.append(place("mcScore", *at(72, 28), mouseEnabled=False, mouseChildren=False, symbol="Symbol20kopie8_tch_1468"))
    pl.append(button(place("bar", *at(222, 8), symbol="Symbol125_tch_2304")))
    pl.append(place("mcLimit", *at(280, 8), visible=False, symbol="Symbol1_tch_2305"))
    pl.append(place("tf_time", *at(280, 26), visible=False, text=text("", 60, 26, size=20, color=TEXT)))
    pl.append(place("wordCard", *at(11, 60), mouseEnabled=False, mouseChildren=False, symbol="Mark_tch_2302"))
    pl.append(place("tf_word", *at(74, 63), mouseEnabled=False,
                    text=text("", 308, 28, size=20, color=TEXT, bold=True)))
    pl.append(place("flash", 189, 297, mouseEnabled=False, mouseChildren=False, symbol="Symbol7_tch_1474"))
    s["Game_tch_1459"] = plain(pl)

    s["Symbol134_tc_2285"] = resting([shape("rim", [["lineStyle", 3, OUTLINE, 1],
                                                     ["roundRect", 0, 0, 388, 604, 16, 16], ["lineStyle", -1]])])
    s["Symbol115_tch_1457"] = resting([place("c5", symbol="ChampGridFace")])
    s["ChampGridFace"] = plain([shape("face", [["beginFill", PANEL, 0.9], ["rect", 0, 0, 378, 594], ["endFill"]])])
    s["Symbol126_tch_2303"] = resting(exit_button()["placements"])
    s["Symbol20kopie8_tch_1468"] = resting([shape("star", star(0, 0, 9, 4, AMBER))])
    # The background button: a small picture with an arrow round it.
    s["Symbol125_tch_2304"] = resting([shape("face", card(0, 0, 48, 48, fill=ACCENT2, line=None) + [
        ["lineStyle", 2.5, WHITE, 1], ["rect", 11, 14, 26, 20], ["lineStyle", -1],
        ["beginFill", WHITE, 1], ["moveTo", 13, 32], ["lineTo", 21, 22], ["lineTo", 27, 28], ["lineTo", 30, 25],
        ["lineTo", 35, 32], ["lineTo", 13, 32], ["endFill"], ["beginFill", AMBER, 1], ["circle", 30, 19, 3],
        ["endFill"]])])
    s["Symbol1_tch_2305"] = resting([shape("face", card(0, 0, 60, 48))])
    s["Mark_tch_2302"] = resting([
        place("bc", symbol="ChampWordFace"),
        place("info", 8, 5, symbol="ChampWordCaption"),
    ])
    s["ChampWordFace"] = plain([shape("face", card(0, 0, 378, 32, r=12))])
    s["ChampWordCaption"] = plain([place("label", 0, 0, text=text("WORD", 56, 22, size=16, color=MUTED, bold=True))])
    # A ring that opens over the grid and fades once, when the level starts.
    ring = []
    for f in range(1, 22):
        r = 20 + f * 9
        a = round(0.8 * (1 - f / 22), 2)
        ring.append(shape("ring", [["lineStyle", 6, AMBER, a], ["circle", 0, 0, r], ["lineStyle", -1]],
                          **{"from": f, "to": f}))
    s["Symbol7_tch_1474"] = resting(ring, frames=22, rests=(22,))

    # The level screen's banner: it rests on frame 1 through the champion games.
    banner = [place("info", 40, 330, symbol="ChampModeCard", **{"from": 2, "to": 37})]
    banner.append(button(place("btnScoreNoMoves", 100, 628, symbol="ChampScoreButton", **{"from": 68, "to": 68})))
    s["Symbol40_tch_1466"] = {"frames": 68, "placements": banner}
    s["ChampModeCard"] = plain([
        shape("face", card(0, 0, 320, 84, fill=ACCENT, line=None, r=18)),
        place("tf", 0, 20, text=text("", 320, 44, size=32, color=WHITE, bold=True, align="center")),
    ])
    s["ChampScoreButton"] = plain([
        shape("face", card(0, 0, 200, 48, fill=GREEN, line=None)),
        place("label", 0, 12, text=text("SCORE", 200, 26, size=20, color=WHITE, bold=True, align="center")),
    ])
    return s, []


for name, build in (("game1.json", game1), ("game31.json", hearts), ("game70.json", champion)):
    symbols, root = build()
    write_document(os.path.join(OUT, name), symbols, root)
