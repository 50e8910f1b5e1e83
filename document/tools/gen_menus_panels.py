#!/usr/bin/env python3
"""Writes document/panels_menus.json: the category browser, the favourites panel, the game screens gallery
and the multiplayer player editor with its turn and results panel."""
import ast
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)  # docgen lies beside this script
from docgen import (ACCENT, ACCENT2, AMBER, BG, GREEN, MUTED, OUTLINE, PANEL, RED, TEXT, WHITE,  # noqa: E402
                    button, card, place, text, write_document)


def menu_tables():
    # The game titles and mode families are authored once, in the menu's script; read them without running it.
    tree = ast.parse(open(os.path.join(HERE, "gen_menu.py")).read())
    found = {}
    for node in tree.body:
        if isinstance(node, ast.Assign) and len(node.targets) == 1 and isinstance(node.targets[0], ast.Name):
            if node.targets[0].id in ("TITLES", "MODES"):
                found[node.targets[0].id] = ast.literal_eval(node.value)
    return found["TITLES"], found["MODES"]


TITLES, MODES = menu_tables()


def menu_title(n):
    return MODES[n][0] if n in MODES else TITLES[n]


def shade():
    return {"name": "shade", "shape": [["beginFill", TEXT, 0.45], ["rect", 0, 0, 400, 700], ["endFill"]]}


def backdrop():
    return {"name": "backdrop", "shape": [["beginFill", BG, 1], ["rect", 0, 0, 400, 700], ["endFill"]]}


symbols = {}


def label_button(name, caption, w, h=48, fill=ACCENT, size=18, color=WHITE):
    symbols[name] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, w, h, fill=fill, line=None)},
        place("label", 0, (h - 26) // 2, text=text(caption, w, 26, size=size, color=color, bold=True,
                                                   align="center")),
    ]}


def initials(title):
    words = [w for w in title.replace("-", " ").split() if w[0].isalnum()]
    return "".join(w[0] for w in words[:3]) or title[:2]


# ---------------------------------------------------------------- category browser

# Thumbnail frames of each category (the browser's lists address them) and the game each frame shows.
CATEGORY_NAMES = ["WORD GAMES", "WORD SEARCH", "LANGUAGE", "QUIZZES", "NUMBERS", "VOCABULARY", "ARCADE"]
CATEGORY_COLOURS = [ACCENT, ACCENT2, GREEN, RED, "#3b6f73", "#7a5c8e", "#a8642a"]
THUMB_GAMES = {}
for frames, games in (
        ([2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 42, 43, 46, 47, 48, 56, 58, 59, 72, 73, 74, 82, 85],
         [1, 4, 5, 6, 7, 8, 9, 10, 11, 43, 44, 52, 54, 55, 68, 81, 94, 40, 84, 34, 35, 53, 104, 118]),
        ([24, 25, 50, 83, 84, 102, 106, 111, 116], [2, 3, 38, 39, 65, 69, 70, 108, 113]),
        ([52], [60]),
        ([22, 69, 71, 81], [42, 77, 79, 80]),
        ([13, 14, 15, 16, 17, 18, 19, 20, 26, 29, 32, 45, 51, 53, 57, 62, 63, 90, 91, 94, 95, 103, 105, 119],
         [12, 13, 14, 15, 16, 17, 18, 19, 41, 58, 48, 37, 47, 49, 59, 87, 88, 90, 91, 99, 102, 116, 103, 98]),
        ([21, 23], [86, 117]),
        ([64, 65, 66, 67, 92, 93, 97, 101, 108, 113, 117], [21, 23, 24, 64, 67, 76, 92, 96, 101, 111, 112]),
        ([33, 39, 88, 107, 118], [61, 63, 93, 97, 105]),
        ([44, 54, 86, 89, 112], [62, 89, 110, 114, 115]),
        # ANTONYMS and THE HEARTS carry the numbers of their first modes
        ([49, 68, 80, 96, 100, 104, 114, 115], [20, 22, 25, 28, 31, 45, 46, 78]),
        ([40, 41, 55, 87, 109], [36, 50, 83, 85, 109])):
    assert len(frames) == len(games)
    THUMB_GAMES.update(zip(frames, games))
CATEGORY_FRAMES = [
    [2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 24, 25, 42, 43, 46, 47, 48, 50, 52, 56, 58, 59, 72, 73, 74, 82, 83, 84, 85,
     102, 106, 111, 116],
    [22, 24, 25, 50, 52, 69, 71, 81, 83, 84, 102, 106, 111, 116],
    [13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 26, 29, 32, 45, 51, 53, 57, 62, 63, 90, 91, 94, 95, 103, 105, 119],
    [64, 65, 66, 67, 92, 93, 97, 101, 108, 113, 117],
    [33, 39, 44, 52, 54, 86, 88, 89, 107, 112, 118],
    [21, 23, 49, 68, 80, 96, 100, 104, 114, 115],
    [40, 41, 44, 54, 55, 86, 87, 89, 109, 112],
]
assert set(f for fs in CATEGORY_FRAMES for f in fs) == set(THUMB_GAMES)
assert len(set(THUMB_GAMES.values())) == len(THUMB_GAMES)
THUMB_FRAMES = 119
THUMB_W, THUMB_H = 72, 60


def thumb_colour(frame):
    for k, frames in enumerate(CATEGORY_FRAMES):
        if frame in frames:
            return CATEGORY_COLOURS[k]
    return MUTED


def category_browser():
    # The thumbnails: one frame per picture, labelled by one letter and the game number.
    pl = [{"name": "blank", "from": 1, "to": 1, "shape": card(0, 0, THUMB_W, THUMB_H, fill=OUTLINE, line=None, r=10)}]
    labels = {}
    for frame in sorted(THUMB_GAMES):
        game = THUMB_GAMES[frame]
        labels["t%d" % game] = frame
        span = {"from": frame, "to": frame}
        pl.append({"name": "pic", **span, "shape": card(0, 0, THUMB_W, THUMB_H, fill=thumb_colour(frame), line=None,
                                                         r=10)})
        title = menu_title({28: 26, 31: 27}.get(game, game))
        pl.append(place("mark", 0, 2, mouseEnabled=False, **span,
                        text=text(initials(title), THUMB_W, 20, size=16, color=AMBER, bold=True, align="center")))
    symbols["CategoryThumb"] = {"frames": THUMB_FRAMES, "labels": labels, "class": "RestingClip", "placements": pl}

    symbols["highlightCat_66"] = {"frames": 1, "class": "RestingClip", "rests": [1], "placements": [
        {"name": "ring", "shape": [["lineStyle", 4, AMBER, 1], ["roundRect", 2, 2, 180, 36, 12, 12]]}]}
    for k, name in enumerate(CATEGORY_NAMES):
        symbols["CategoryButton%d" % (k + 1)] = {"frames": 1, "placements": [
            {"name": "face", "shape": card(0, 0, 184, 40, fill=CATEGORY_COLOURS[k], line=None, r=12)},
            place("h", 0, 0, symbol="highlightCat_66"),
            place("tf_name", 8, 8, text=text(name, 168, 24, size=16, color=WHITE, bold=True, align="center")),
        ]}
    symbols["ThumbButton"] = {"frames": 1, "placements": [
        place("thumb", 0, 0, symbol="CategoryThumb"),
        place("tf_name", 0, 22, text=text("", THUMB_W, 38, size=11, color=WHITE, align="center", wrap=True)),
    ]}
    load = [{"name": "spot%d" % k, "from": 2 + k, "to": 5, "x": 170 + k * 20, "y": 0,
             "shape": [["beginFill", ACCENT, 1], ["circle", 0, 0, 6], ["endFill"]]} for k in range(3)]
    load.append(place("tf_load", 100, 14, **{"from": 2, "to": 5},
                      text=text("LOADING...", 200, 24, size=16, color=MUTED, bold=True, align="center")))
    symbols["placeHolder_79"] = {"frames": 24, "labels": {"loaded": 6}, "placements": load}
    label_button("CategoryExitButton", "CLOSE", 100, 44, fill=ACCENT2)

    # Frame 1: the opening button (a grid of four tiles) in the menu's header; frame 2: the browser.
    closed = {"from": 1, "to": 1}
    opened = {"from": 2, "to": 2}
    pl = [{"name": "opener", **closed, "shape": card(203, 8, 42, 48, fill=ACCENT, line=None, r=12) + [
        ["beginFill", WHITE, 1], ["roundRect", 212, 20, 11, 11, 3], ["roundRect", 225, 20, 11, 11, 3],
        ["roundRect", 212, 34, 11, 11, 3], ["roundRect", 225, 34, 11, 11, 3], ["endFill"]]}]
    pl.append({"name": "backdrop", **opened, "shape": [["beginFill", BG, 1], ["rect", 0, 0, 400, 700], ["endFill"]]})
    pl.append(place("tf_title", 12, 10, mouseEnabled=False, **opened,
                    text=text("CATEGORIES", 210, 34, size=26, color=ACCENT, bold=True)))
    pl.append(button(place("btnExit", 236, 4, symbol="CategoryExitButton", **opened)))
    for k in range(7):
        pl.append(button(place("c%d" % (k + 1), 10 + (k % 2) * 196, 56 + (k // 2) * 44,
                               symbol="CategoryButton%d" % (k + 1), **opened)))
    # Seven rows of five; the last row keeps a margin of 30 from the stage's bottom.
    for k in range(35):
        pl.append(button(place("b%d" % (k + 1), 10 + (k % 5) * 76, 232 + (k // 5) * 63, symbol="ThumbButton",
                               **opened)))
    pl.append(place("mcLoad", 0, 420, mouseEnabled=False, mouseChildren=False, symbol="placeHolder_79", **opened))
    symbols["btnCategory_62"] = {"frames": 2, "placements": pl}


# ---------------------------------------------------------------- favourites

SLOT_COLOURS = [ACCENT2, GREEN, RED, AMBER, "#3b6f73", "#7a5c8e", "#a8642a"]


def favourites():
    symbols["titulekSlots_121"] = {"frames": 1, "class": "RestingClip", "rests": [1], "placements": [
        place("tf_title", 0, 0, text=text("FAVOURITES", 360, 36, size=26, color=ACCENT, bold=True, align="center"))]}
    hints = ["Tap a slot to keep this game there.", "Saved! Tap a filled slot to play it.",
             "Tap a game to play it."]
    symbols["SlotsInfo"] = {"frames": 3, "class": "RestingClip", "placements": [
        place("tf_info", 0, 0, **{"from": f + 1, "to": f + 1},
              text=text(h, 320, 24, size=16, color=MUTED, align="center")) for f, h in enumerate(hints)]}
    # One background per slot: a cream card with a stripe of the slot's own colour.
    symbols["SlotBack"] = {"frames": 7, "class": "RestingClip", "placements": [
        {"name": "face", "from": f + 1, "to": f + 1,
         "shape": card(0, 0, 320, 54, fill=BG, r=12) + [
             ["beginFill", c, 1], ["roundRect", 0, 0, 12, 54, 12, 12], ["rect", 6, 0, 6, 54], ["endFill"]]}
        for f, c in enumerate(SLOT_COLOURS)]}
    symbols["SlotButton"] = {"frames": 1, "placements": [
        place("bc", 0, 0, symbol="SlotBack"),
        place("tf", 24, 13, text=text("", 284, 28, size=20, color=TEXT, bold=True)),
    ]}
    label_button("SlotsExitButton", "CLOSE", 160, 48)
    pl = [shade(), {"name": "card", "shape": card(20, 60, 360, 596)},
          place("title", 20, 76, symbol="titulekSlots_121"),
          place("info", 40, 120, mouseEnabled=False, symbol="SlotsInfo")]
    for k in range(7):
        pl.append(button(place("s%d" % (k + 1), 40, 156 + k * 62, symbol="SlotButton")))
    pl.append(button(place("btnExit", 120, 594, symbol="SlotsExitButton")))
    symbols["mcSlots_118"] = {"frames": 1, "placements": pl}


# ---------------------------------------------------------------- screens gallery

def screen_game(s):
    if 1 <= s <= 26:
        return s
    if s == 27:
        return 37
    if s == 28:
        return 27
    if 29 <= s <= 31:
        return s + 5
    if 32 <= s <= 49:
        return s + 6
    if 50 <= s <= 57:
        return s + 8
    if 58 <= s <= 61:
        return s + 9
    if 62 <= s <= 80:
        return s + 14
    if 81 <= s <= 84:
        return s + 15
    if 85 <= s <= 90:
        return s + 16
    return s + 17


SCREENS = 101
SCREEN_COLOURS = [ACCENT, GREEN, RED, ACCENT2, "#3b6f73", "#7a5c8e", "#a8642a"]


def gallery():
    pics, titles = [], []
    labels = {}
    for s in range(1, SCREENS + 1):
        title = menu_title(screen_game(s))
        labels["g%d" % s] = s
        span = {"from": s, "to": s}
        colour = SCREEN_COLOURS[s % len(SCREEN_COLOURS)]
        ops = card(0, 0, 320, 340, fill=colour, line=None, r=18) + card(20, 20, 280, 300, fill=PANEL, line=None, r=12)
        # a board of letter tiles spelling the start of the title
        letters = [ch for ch in title if ch.isalnum()][:12]
        tiles = []
        for k, ch in enumerate(letters):
            x, y = 36 + (k % 4) * 64, 50 + (k // 4) * 64
            ops += [["beginFill", AMBER if k % 3 else colour, 1], ["roundRect", x, y, 56, 56, 10, 10], ["endFill"]]
            tiles.append(place("l%d" % k, x, y + 13, **span, mouseEnabled=False,
                               text=text(ch, 56, 30, size=24, color=WHITE, bold=True, align="center")))
        pics.append({"name": "pic", **span, "shape": ops})
        pics += tiles
        titles.append(place("tf_title", 0, 0, **span, text=text(title, 360, 34, size=24, color=ACCENT, bold=True,
                                                                   align="center")))
    symbols["mcScreenshots_105"] = {"frames": SCREENS, "labels": labels, "class": "RestingClip", "rests": [1],
                                    "placements": pics}
    symbols["ScreenTitles"] = {"frames": SCREENS, "labels": dict(labels), "class": "RestingClip",
                               "placements": titles}
    symbols["ScreensNextButton"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 72, 48, fill=ACCENT, line=None) + [
            ["lineStyle", 4, WHITE, 1, "round", "round"], ["moveTo", 32, 14], ["lineTo", 42, 24], ["lineTo", 32, 34]]}]}
    symbols["ScreensPrevButton"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 72, 48, fill=ACCENT, line=None) + [
            ["lineStyle", 4, WHITE, 1, "round", "round"], ["moveTo", 40, 14], ["lineTo", 30, 24], ["lineTo", 40, 34]]}]}
    label_button("ScreensPlayButton", "PLAY", 176, 48, fill=GREEN, size=20)
    label_button("ScreensExitButton", "CLOSE", 100, 44, fill=ACCENT2)
    symbols["ScreensResButton"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 56, 48, fill=ACCENT2, line=None, r=12) + [
            ["beginFill", WHITE, 1], ["rect", 12, 24, 10, 14], ["rect", 22, 14, 12, 24], ["rect", 34, 28, 10, 10],
            ["endFill"]]}]}
    symbols["mcScreensDone_104"] = {"frames": 1, "placements": [
        backdrop(),
        place("tf_title", 16, 12, mouseEnabled=False, text=text("GAME SCREENS", 210, 30, size=22, color=ACCENT,
                                                                bold=True)),
        button(place("btnExit", 236, 4, symbol="ScreensExitButton")),
        button(place("screens", 40, 64, symbol="mcScreenshots_105")),
        place("mcTitles", 20, 418, mouseEnabled=False, mouseChildren=False, symbol="ScreenTitles"),
        button(place("btnPrev", 20, 470, symbol="ScreensPrevButton")),
        button(place("btnPlayScreen", 112, 470, symbol="ScreensPlayButton")),
        button(place("btnNext", 308, 470, symbol="ScreensNextButton")),
        button(place("btnRes", 172, 534, symbol="ScreensResButton")),
    ]}


# ---------------------------------------------------------------- player editor

def player_editor():
    symbols["Symbol19ss_294"] = {"frames": 3, "class": "RestingClip", "rests": [1], "placements": [
        {"name": "face", "from": 1, "to": 1, "shape": card(0, 0, 360, 50, r=12)},
        place("info", 48, 13, **{"from": 1, "to": 1}, mouseEnabled=False,
              text=text("Tap here, then type a name", 250, 24, size=16, color=MUTED)),
        {"name": "face", "from": 2, "to": 2, "shape": card(0, 0, 360, 50, line=AMBER, width=4, r=12)},
        {"name": "face", "from": 3, "to": 3, "shape": card(0, 0, 360, 50, line=RED, width=4, r=12)},
    ]}
    symbols["TickMark"] = {"frames": 1, "placements": [
        {"name": "mark", "shape": [["beginFill", GREEN, 1], ["circle", 16, 16, 15], ["endFill"],
                                   ["lineStyle", 4, WHITE, 1, "round", "round"], ["moveTo", 9, 16],
                                   ["lineTo", 14, 22], ["lineTo", 24, 10]]}]}
    symbols["Symbol21ss_295"] = {"frames": 2, "class": "RestingClip", "rests": [1], "placements": [
        place("tick", 0, 0, symbol="TickMark", **{"from": 2, "to": 2})]}
    symbols["NameField"] = {"frames": 1, "placements": [
        place("bc", 0, 0, symbol="Symbol19ss_294"),
        place("tf_num", 12, 12, text=text("1.", 32, 26, size=18, color=ACCENT, bold=True)),
        place("tf", 48, 11, text=text("", 250, 28, size=20, color=TEXT, bold=True)),
        place("mcTick", 316, 9, symbol="Symbol21ss_295"),
    ]}
    symbols["LetterKey"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 36, 44, r=8)},
        place("key", 0, 10, text=text("", 36, 26, size=20, color=ACCENT, bold=True, align="center")),
    ]}
    symbols["BackKey"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 72, 44, fill=ACCENT2, line=None, r=8) + [
            ["lineStyle", 3, WHITE, 1, "round", "round"], ["moveTo", 48, 22], ["lineTo", 24, 22],
            ["moveTo", 32, 14], ["lineTo", 24, 22], ["lineTo", 32, 30]]}]}
    label_button("EraseAllButton", "ERASE ALL", 120, 48, fill=ACCENT2)
    label_button("EditorHelpButton", "?", 48, 48, fill=ACCENT2, size=22)
    label_button("EditorCloseButton", "CLOSE", 84, 48)
    label_button("EditorPlayButton", "PLAY", 86, 48, fill=GREEN, size=20)
    label_button("HelpOkButton", "GOT IT", 140, 48)
    symbols["HelpCloseButton"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 44, 44, fill=ACCENT2, line=None, r=12) + [
            ["lineStyle", 3, WHITE, 1, "round"], ["moveTo", 15, 15], ["lineTo", 29, 29], ["moveTo", 29, 15],
            ["lineTo", 15, 29]]}]}
    # The help lies on a shade over the whole stage, which takes every press below it: only its own buttons
    # close it.
    symbols["EditorHelp"] = {"frames": 1, "placements": [
        shade(),
        {"name": "card", "shape": card(30, 150, 340, 340)},
        place("tf_title", 50, 168, text=text("TAKE TURNS", 250, 32, size=24, color=ACCENT, bold=True)),
        button(place("btnClose", 314, 160, symbol="HelpCloseButton")),
        place("tf_help", 50, 214, text=text(
            "Enter the names of 2 to 5 players with the keys. Tap a name to change it. Press PLAY: each player "
            "plays the same game in turn, and the results show who scored most.", 300, 190, size=18, color=TEXT,
            wrap=True)),
        button(place("btnExit", 130, 424, symbol="HelpOkButton")),
    ]}

    # The turn and results panel: 1 messages, 2 "player" (the turn page), 3 blank, 4 "results".
    label_button("InfoOkButton", "OK", 120, 48)
    label_button("InfoReadyButton", "READY", 300, 56, fill=GREEN, size=22)
    label_button("InfoExitButton", "LEAVE ROUND", 300, 48, fill=ACCENT2)
    label_button("InfoAgainButton", "PLAY AGAIN", 300, 52, fill=GREEN, size=20)
    label_button("InfoMenuButton", "MENU", 300, 48, fill=ACCENT2)
    f1, f2, f4 = {"from": 1, "to": 1}, {"from": 2, "to": 2}, {"from": 4, "to": 4}
    info = [
        {"name": "shade", "from": 1, "to": 2, "shape": shade()["shape"]},
        {"name": "card", **f1, "shape": card(30, 220, 340, 220)},
        place("help", 50, 254, **f1, text=text("", 300, 80, size=20, color=RED, bold=True, align="center",
                                               wrap=True)),
        button(place("btnClose", 140, 360, symbol="InfoOkButton", **f1)),
        {"name": "card", **f2, "shape": card(30, 150, 340, 390)},
        place("tf_prev", 50, 176, **f2, text=text("", 300, 30, size=20, color=MUTED, bold=True, align="center")),
        place("tf_score", 50, 210, **f2, text=text("", 300, 40, size=30, color=GREEN, bold=True, align="center")),
        place("tf_next", 50, 270, **f2, text=text("NEXT TURN", 300, 24, size=16, color=MUTED, align="center")),
        place("tf_name", 50, 296, **f2, text=text("", 300, 44, size=32, color=ACCENT, bold=True, align="center")),
        button(place("btnReady", 50, 384, symbol="InfoReadyButton", **f2)),
        button(place("btnClose", 50, 460, symbol="InfoExitButton", **f2)),
        {"name": "shade", **f4, "shape": shade()["shape"]},
        {"name": "card", **f4, "shape": card(30, 100, 340, 510)},
        place("tf_title", 30, 120, **f4, text=text("RESULTS", 340, 36, size=28, color=ACCENT, bold=True,
                                                   align="center")),
        place("tf_name", 56, 176, **f4, text=text("", 210, 220, size=20, color=TEXT, bold=True, wrap=True)),
        place("tf_score", 266, 176, **f4, text=text("", 80, 220, size=20, color=GREEN, bold=True, align="right",
                                                    wrap=True)),
        button(place("btnAgain", 50, 460, symbol="InfoAgainButton", **f4)),
        button(place("btnClose2", 50, 530, symbol="InfoMenuButton", **f4)),
    ]
    symbols["editorInfo_304"] = {"frames": 4, "labels": {"player": 2, "results": 4}, "placements": info}

    e = {"from": 1, "to": 1}
    pl = [{"name": "backdrop", **e, "shape": backdrop()["shape"]},
          place("tf_title", 16, 12, **e, mouseEnabled=False,
                text=text("PLAYERS", 150, 34, size=26, color=ACCENT, bold=True)),
          place("tf_count", 150, 18, **e, mouseEnabled=False,
                text=text("0 PLAYERS", 180, 26, size=18, color=MUTED, bold=True, align="right"))]
    for k in range(5):
        pl.append(button(place("f%d" % (k + 1), 20, 60 + k * 58, symbol="NameField", **e)))
    # Rows of keys centred on the stage (the widest, ten keys, keeps 11 px from either edge).
    pitch = 38
    rows = [(range(2, 12), 11, 356), (range(12, 21), 30, 404), (range(21, 28), 30, 452)]
    for keys, x0, y in rows:
        for j, n in enumerate(keys):
            pl.append(button(place("btn%d" % n, x0 + j * pitch, y, symbol="LetterKey", **e)))
    # the spare key types nothing and stays out of sight
    pl.append(place("btn1", 11, 452, visible=False, symbol="LetterKey", **e))
    pl.append(button(place("btnBack", 30 + 7 * pitch, 452, symbol="BackKey", **e)))
    pl.append(button(place("btnErase", 16, 516, symbol="EraseAllButton", **e)))
    pl.append(button(place("btnHelp", 146, 516, symbol="EditorHelpButton", **e)))
    pl.append(button(place("btnClose", 204, 516, symbol="EditorCloseButton", **e)))
    pl.append(button(place("btnPlay", 298, 516, symbol="EditorPlayButton", **e)))
    pl.append(place("info", 0, 0, symbol="editorInfo_304", **e))
    pl.append(place("mcHelp", 0, 0, symbol="EditorHelp", **e))
    symbols["editorMc_289"] = {"frames": 2, "labels": {"editor": 1, "reset": 2}, "placements": pl}


def root_placements():
    return [
        # The gallery and the favourites begin on the splash frame, so that their set-up has run before the
        # menu frame's script uses them.
        place("mcScreens", 0, 0, symbol="mcScreensDone_104", **{"from": 2, "to": 3}),
        place("mcSlots", 0, 0, visible=False, symbol="mcSlots_118", **{"from": 2, "to": 3}),
        # The result screen's favourites button opens the same panel.
        place("mcSlots", 0, 0, visible=False, symbol="mcSlots_118", **{"from": 134, "to": 134}),
        place("mcPlayers", 0, 0, symbol="editorMc_289", **{"from": 4, "to": 4}),
        # The "multi" frame shows the same panel for the turn and results pages.
        place("mcPlayers", 0, 0, symbol="editorMc_289", **{"from": 132, "to": 132}),
    ]


category_browser()
favourites()
gallery()
player_editor()

write_document(sys.argv[1] if len(sys.argv) > 1 else "panels_menus.json", symbols, root_placements())
