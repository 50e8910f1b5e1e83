#!/usr/bin/env python3
"""Writes document/menu.json: the splash, the game menu, the help screen and their small symbols."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))  # docgen lies beside this script
from docgen import (ACCENT, ACCENT2, AMBER, GREEN, MUTED, PANEL, RED, TEXT, WHITE, button,  # noqa: E402
                    card, chevron, place, star, text, write_document)

TITLES = {
    1: "VUZO RAVIR", 2: "WORD SEARCH", 3: "WS UNLIMITED", 4: "RARA ZIVOZUV", 5: "WORD MASTER",
    6: "PUZZLE WORDS", 7: "WORD GRAM", 8: "WORD FILL", 9: "WORD FLOOD", 10: "WORD MANIA",
    11: "ZEDAZUD", 12: "SPELLING CHECK", 13: "SPELLING CHALLENGE", 14: "SPELLING TEST", 15: "DECIDE & CORRECT",
    16: "SPELLING GAPS - PRO", 17: "SPELLING GAPS - EASY", 18: "4 WORDS 1 RIGHT", 19: "4 WORDS 1 WRONG",
    20: "WORD QUIZ 1", 21: "GUESS JOKES", 22: "WORD QUIZ 2", 23: "GUESS ANIMALS", 24: "GUESS COUNTRIES",
    25: "SYNONYMS 1", 26: "SYNONYMS 2", 27: "SYNONYMS 3", 28: "ANTONYMS 1", 29: "ANTONYMS 2", 30: "ANTONYMS 3",
    31: "THE HEARTS 3", 32: "THE HEARTS 1", 33: "THE HEARTS 2", 34: "4 DOTS", 35: "OVER THE BRIDGE",
    36: "BALLOONS POP!", 37: "GRAMMAR TEST", 38: "HIDDEN WORDS", 39: "ONE BY ONE", 40: "COLONIES",
    41: "SPELLING TILES", 42: "WORD SEARCH DAILY", 43: "ANAGRAMS", 44: "WORD CAGE", 45: "IDIOMS",
    46: "GUESS AND FIND", 47: "BROKEN SENTENCES", 48: "BROKEN WORDS", 49: "PREPOSITIONS TEST",
    50: "CHRISTMAS RUSH", 51: "CHRISTMAS THIEF", 52: "WORD TOWER", 53: "FIND PAIRS", 54: "WORDLE",
    55: "WORD CHESS 1", 56: "WORD CHESS 2", 57: "WORD CHESS 3", 58: "SPELLING FAST", 59: "PLURALS TEST",
    60: "HIDDEN NUMBERS", 61: "LEFT OR RIGHT", 62: "CRUSH AND COUNT", 63: "MATH TEST", 64: "VALENTINE'S QUIZ",
    65: "HIDDEN WORD 1", 66: "HIDDEN WORD 2", 67: "RIDDLES", 68: "WORDER", 69: "WORDS EVERYWHERE",
    70: "WS CHAMPION 1", 71: "WS CHAMPION 2", 72: "WS CHAMPION 3", 73: "WS CHAMPION 4", 74: "WS CHAMPION 5",
    75: "WS CHAMPION 6", 76: "EASTER QUIZ", 77: "WS ANIMALS", 78: "DAVE VADAR AZERU", 79: "WS FRUITS AND VEGGIES",
    80: "WS COUNTRIES", 81: "D-E 150", 82: "JUNGLE COLLAPSE", 83: "RABBIT THE CLIMBER", 84: "CONNECTIONS",
    85: "BUBBLINS", 86: "IRREGULAR VERBS", 87: "ARTICLES", 88: "TRUE OR FALSE?", 89: "MATH BREAK",
    90: "PAST TENSES", 91: "PRONOUNS", 92: "HALLOWEEN QUIZ", 93: "ADDING GRID", 94: "W&C CLASSIC",
    95: "W&C TIME ATTACK", 96: "X-MAS QUIZ", 97: "TWO NUMBERS", 98: "FAMOUS QUOTES", 99: "PRESENT TENSES",
    101: "MOVIE QUIZ", 102: "SINGULARS", 103: "MURPHY LAWS", 104: "MEMORY CARDS", 105: "FIND FORMULA",
    106: "FLICK RACER 1", 107: "FLICK RACER 2", 108: "WORD HUNT", 109: "DIAMONDS MINE", 110: "MATH FLOOD",
    111: "CAPITAL CITIES", 112: "THANKSGIVING QUIZ", 113: "WORD LINK", 114: "MATH PAIRS", 115: "16 SIZES",
    116: "CONDITIONALS", 117: "PHRASAL VERBS", 118: "MEMORY GAME 1", 119: "MEMORY GAME 2", 120: "MEMORY GAME 3",
    121: "MEMORY GAME 4", 122: "MEMORY GAME 5", 123: "MEMORY GAME 6",
}

PAGES = [
    [1, 2, 3, 4, 5, 6], [7, 8, 9, 10, 11, 12], [13, 14, 15, 16, 17, 18], [19, 20, 21, 22, 23, 24],
    [25, 26, 37, 38, 39, 41], [27, 34, 35, 36, 40, 42], [43, 44, 45, 46, 47, 48], [49, 52, 53, 54, 55, 58],
    [50, 51, 59, 60, 61, 62], [63, 64, 65, 67, 68, 69], [70, 76, 77, 78, 79, 80], [81, 82, 83, 84, 85, 86],
    [87, 88, 89, 90, 91, 92], [93, 94, 96, 97, 98, 99], [101, 102, 103, 104, 105, 106],
    [108, 109, 110, 111, 112, 113], [114, 115, 116, 117, 118],
]

# Mode entries: the family name on the menu and on its chooser page, and the numbers offered.
MODES = {
    25: ("SYNONYMS", [25, 26, 27]),
    26: ("ANTONYMS", [28, 29, 30]),
    27: ("THE HEARTS", [31, 32, 33]),
    55: ("WORD CHESS", [55, 56, 57]),
    65: ("HIDDEN WORD", [65, 66]),
    70: ("WS CHAMPION", [70, 71, 72, 73, 74, 75]),
    94: ("WORDS & CARDS", [94, 95]),
    106: ("FLICK RACER", [106, 107]),
    118: ("MEMORY GAME", [118, 119, 120, 121, 122, 123]),
}
PROGRESS_PAGES = {25, 26, 27, 55}
COLOUR_PAGES = {27, 34, 40}

# Help page texts: document/tools/help/<page>.txt, one file per game (a page without one says the game is not
# ready). Each game's text lives beside nothing else, so games written side by side never touch one file.
HELP_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "help")
HELP_TEXTS = {int(f[:-4]): open(os.path.join(HELP_DIR, f), encoding="utf-8").read().strip()
              for f in os.listdir(HELP_DIR) if f.endswith(".txt") and f[:-4].isdigit()}
MODE_TEXT = "Choose a mode below. Each mode keeps its own best score and its own leaderboard."


# ---- glyphs (white line art on accent buttons), drawn in a 48 x 48 box ----

def glyph_podium(ox=0, oy=0):
    # three blocks of a winners' podium
    return [["beginFill", WHITE, 1],
            ["rect", ox + 10, oy + 24, 9, 14], ["rect", ox + 19, oy + 14, 10, 24], ["rect", ox + 29, oy + 28, 9, 10],
            ["endFill"]]


def glyph_news():
    ops = [["beginFill", WHITE, 1], ["roundRect", 12, 11, 24, 28, 4, 4], ["endFill"],
           ["lineStyle", 2.5, ACCENT, 1, "round"]]
    for y in (19, 25, 31):
        ops += [["moveTo", 17, y], ["lineTo", 31, y]]
    return ops


def glyph_flag():
    return [["lineStyle", 3, WHITE, 1, "round"], ["moveTo", 15, 38], ["lineTo", 15, 10],
            ["lineStyle", -1], ["beginFill", AMBER, 1], ["moveTo", 17, 11], ["lineTo", 35, 16], ["lineTo", 17, 24],
            ["lineTo", 17, 11], ["endFill"]]


def glyph_picture():
    return [["lineStyle", 2.5, WHITE, 1], ["rect", 11, 13, 26, 22], ["lineStyle", -1],
            ["beginFill", WHITE, 1], ["moveTo", 13, 33], ["lineTo", 21, 22], ["lineTo", 27, 29],
            ["lineTo", 30, 26], ["lineTo", 35, 33], ["lineTo", 13, 33], ["endFill"],
            ["beginFill", AMBER, 1], ["circle", 30, 19, 3], ["endFill"]]


def glyph_gear():
    import math
    ops = [["beginFill", WHITE, 1]]
    for k in range(8):
        a = k * math.pi / 4
        x, y = 24 + 13 * math.cos(a), 24 + 13 * math.sin(a)
        ops.append(["circle", round(x, 1), round(y, 1), 4])
    ops += [["circle", 24, 24, 12], ["endFill"], ["beginFill", ACCENT, 1], ["circle", 24, 24, 5], ["endFill"]]
    return ops


def glyph_players(ox=0, oy=0):
    return [["beginFill", WHITE, 1],
            ["circle", ox + 18, oy + 18, 6], ["ellipse", ox + 8, oy + 26, 20, 14],
            ["circle", ox + 31, oy + 20, 5], ["ellipse", ox + 23, oy + 28, 17, 12], ["endFill"]]


def glyph_upload(ox=0, oy=0):
    # an arrow rising out of a tray
    return [["lineStyle", 3, WHITE, 1, "round", "round"], ["moveTo", ox + 24, oy + 31], ["lineTo", ox + 24, oy + 12],
            ["moveTo", ox + 17, oy + 19], ["lineTo", ox + 24, oy + 12], ["lineTo", ox + 31, oy + 19],
            ["moveTo", ox + 13, oy + 30], ["lineTo", ox + 13, oy + 36], ["lineTo", ox + 35, oy + 36],
            ["lineTo", ox + 35, oy + 30]]


def glyph_chart(ox=0, oy=0):
    return [["lineStyle", 3, WHITE, 1, "round", "round"], ["moveTo", ox + 10, oy + 34], ["lineTo", ox + 19, oy + 24],
            ["lineTo", ox + 26, oy + 29], ["lineTo", ox + 38, oy + 14]]


symbols = {}


def icon_button(name, ops, caption):
    symbols[name] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 48, 48, fill=ACCENT, line=None) + ops},
        place("caption", -14, 50, text=text(caption, 76, 16, size=11, color=MUTED, align="center")),
    ]}


# ---------------------------------------------------------------- splash

def splash():
    pl = [{"name": "back", "shape": [["beginFill", ACCENT, 1], ["rect", 0, 0, 400, 700], ["endFill"]]}]
    # the title fades in
    steps = [(1, 4, 0.15), (5, 8, 0.35), (9, 12, 0.55), (13, 16, 0.75), (17, 20, 0.9), (21, 97, 1)]
    for a, b, alpha in steps:
        pl.append(place("tf_title", 0, 250, **{"from": a, "to": b, "alpha": alpha},
                        text=text("Larkspoon", 400, 60, size=44, color=WHITE, bold=True, align="center")))
    # four letter tiles drop into place one after the other
    letters = "WORD"
    for k, ch in enumerate(letters):
        start = 22 + 6 * k
        x = 200 - 2 * 60 + 4 + k * 60
        for a, b, dy, alpha in ((start, start + 2, -18, 0.4), (start + 3, start + 5, -6, 0.8), (start + 6, 97, 0, 1)):
            pl.append({"name": "tile" + str(k + 1), "from": a, "to": b, "x": x, "y": 340 + dy, "alpha": alpha,
                       "symbol": "SplashTile" + ch})
    for a, b, alpha in ((48, 52, 0.4), (53, 57, 0.75), (58, 97, 1)):
        pl.append(place("tf_subtitle", 0, 424, **{"from": a, "to": b, "alpha": alpha},
                        text=text("Word games for learners of English", 400, 28, size=18, color=WHITE,
                                  align="center")))
    symbols["KopieSymbol62_2"] = {"frames": 97, "placements": pl}
    for ch in sorted(set(letters)):
        symbols["SplashTile" + ch] = {"frames": 1, "placements": [
            {"name": "face", "shape": card(0, 0, 52, 52, fill=AMBER, line=None, r=12)},
            place("tf_letter", 0, 9, text=text(ch, 52, 34, size=26, color=ACCENT, bold=True, align="center")),
        ]}


# ---------------------------------------------------------------- game menu

ENTRY_H = 74


def menu_title(n):
    return MODES[n][0] if n in MODES else TITLES[n]


def game_menu():
    pl = []
    for page, games in enumerate(PAGES, start=1):
        for k, n in enumerate(games):
            y0 = k * ENTRY_H
            pl.append(button(place("btn%d" % n, 12, y0, symbol="GameButton%d" % n,
                                         **{"from": page, "to": page})))
            pl.append(place("best%d" % n, 26, y0 + 38, mouseEnabled=False, **{"from": page, "to": page},
                            text=text("YOUR BEST: 0", 262, 24, size=16, color=TEXT)))
            pl.append(button(place("btnRes%d" % n, 310, y0 + 9, symbol="LeaderboardButton",
                                         **{"from": page, "to": page})))
    base = 6 * ENTRY_H + 6
    pl.append(button(place("btnPrev", 12, base, symbol="PagePrevButton")))
    pl.append(place("tf_counter", 96, base + 11, mouseEnabled=False,
                    text=text("GAMES 1/17", 208, 28, size=20, color=TEXT, bold=True, align="center")))
    pl.append(button(place("btnNext", 316, base, symbol="PageNextButton")))
    symbols["GAMESMENU_17"] = {"frames": 17, "placements": pl}

    for games in PAGES:
        for n in games:
            symbols["GameButton%d" % n] = {"frames": 1, "placements": [
                {"name": "face", "shape": card(0, 0, 288, 66) + [
                    ["beginFill", ACCENT, 1], ["roundRect", 0, 0, 8, 66, 8, 8], ["endFill"]]},
                place("tf_title", 16, 8, text=text(menu_title(n), 266, 28, size=18, color=ACCENT, bold=True)),
            ]}
    symbols["LeaderboardButton"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 78, 48, fill=ACCENT, line=None) + glyph_podium(15, 0)}]}
    for name, left in (("PagePrevButton", True), ("PageNextButton", False)):
        symbols[name] = {"frames": 1, "placements": [
            {"name": "face",
             "shape": card(0, 0, 72, 48, fill=ACCENT, line=None) + chevron(left, 72, 48, end_line=False)}]}


def menu_panels():
    icon_button("NewsButton", glyph_news(), "NEWS")
    icon_button("ChallengesButton", glyph_flag(), "CHALLENGE")
    icon_button("RankingButton", glyph_podium(), "RANKING")
    icon_button("FavouritesButton", star(24, 25, 14, 6, WHITE, digits=1), "FAVOURITES")
    icon_button("ScreensButton", glyph_picture(), "SCREENS")
    icon_button("SettingsButton", glyph_gear(), "SETTINGS")
    symbols["MenuSubmitButton"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 240, 48, fill=ACCENT, line=None) + glyph_upload(8, 0)},
        place("label", 48, 12, text=text("SUBMIT TOTAL", 180, 26, size=20, color=WHITE, bold=True, align="center")),
    ]}
    symbols["NewBadge"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 36, 18, fill=AMBER, line=None, r=9)},
        place("label", 0, 1, text=text("NEW", 36, 16, size=11, color=TEXT, bold=True, align="center")),
    ]}
    # A notice that runs once from frame 2 and ends blank; frame 1 is blank.
    pl = []
    for a, b, alpha in ((2, 5, 0.4), (6, 9, 0.8), (10, 100, 1), (101, 105, 0.6), (106, 110, 0.25)):
        pl.append(place("toast", 40, 0, **{"from": a, "to": b, "alpha": alpha}, symbol="SaveToast"))
    symbols["SaveNotice"] = {"frames": 111, "class": "RestingClip", "placements": pl}
    symbols["SaveToast"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 320, 48, fill=GREEN, line=None)},
        place("label", 0, 13, text=text("Your game is saved.", 320, 24, size=16, color=WHITE, bold=True,
                                        align="center")),
    ]}


# ---------------------------------------------------------------- help screen

def help_pages():
    pl = []

    def on(page, p):
        p["from"] = page
        p["to"] = page
        pl.append(p)

    for page in range(1, 124):
        if page == 100:
            continue
        title = MODES[page][0] if page in MODES else TITLES[page]
        on(page, place("tf_title", 24, 0, mouseEnabled=False,
                       text=text(title, 352, 36, size=26, color=ACCENT, bold=True)))
        if page in MODES:
            on(page, place("tf_help", 24, 38, mouseEnabled=False,
                           text=text(HELP_TEXTS.get(page, MODE_TEXT), 352, 48, size=16, color=TEXT, wrap=True)))
            for k, n in enumerate(MODES[page][1]):
                y = 86 + k * 66
                play = ("b%d" if page == 70 else "btn%d") % n
                on(page, {"name": "row%d" % n, "shape": card(10, y - 4, 380, 64, r=12)})
                on(page, button(place(play, 16, y, symbol="VariantButton%d" % n)))
                on(page, place("best%d" % n, 24, y + 40, mouseEnabled=False,
                               text=text("YOUR BEST: 0", 220, 20, size=16, color=MUTED)))
                on(page, button(place("btnRes%d" % n, 264, y, symbol="VariantLeaderboardButton")))
                if page in PROGRESS_PAGES:
                    on(page, button(place("p%d" % n, 326, y, symbol="Symbol5_231")))
        elif page in HELP_TEXTS:
            on(page, place("tf_help", 24, 48, mouseEnabled=False,
                           text=text(HELP_TEXTS[page], 352, 220, size=18, color=TEXT, wrap=True)))
        else:
            on(page, place("tf_help", 24, 48, mouseEnabled=False,
                           text=text("This game is not ready yet.", 352, 60, size=18, color=MUTED, wrap=True)))
        if page in COLOUR_PAGES:
            y = 86 + 3 * 66 + 8 if page == 27 else 130
            on(page, button(place("btnColor", 24, y, symbol="ColourSwitch")))
        if page in (34, 40):
            on(page, button(place("btnStart", 24, 220, symbol="HelpPageStartButton")))
    symbols["helps_202"] = {"frames": 123, "placements": pl}

    for entry, (family, numbers) in MODES.items():
        for n in numbers:
            symbols["VariantButton%d" % n] = {"frames": 1, "placements": [
                {"name": "face", "shape": card(0, 0, 240, 40, fill=ACCENT, line=None, r=12)},
                place("tf_title", 12, 8, text=text(TITLES[n], 216, 26, size=18, color=WHITE, bold=True)),
            ]}
    symbols["VariantLeaderboardButton"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 56, 40, fill=ACCENT2, line=None, r=12) + glyph_podium(4, -4)}]}
    symbols["Symbol5_231"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 56, 40, fill=ACCENT2, line=None, r=12) + glyph_chart(4, -4)}]}
    # frame 1: on, frame 2: off
    sw = []
    for frame, on_ in ((1, True), (2, False)):
        sw.append({"name": "track", "from": frame, "to": frame,
                   "shape": card(0, 4, 64, 36, fill=GREEN if on_ else "#b9b2a0", line=None, r=36) + [
                       ["beginFill", WHITE, 1], ["circle", 46 if on_ else 18, 22, 14], ["endFill"]]})
    sw.append(place("label", 74, 10, text=text("COLOUR-BLIND MODE", 260, 26, size=18, color=TEXT, bold=True)))
    symbols["ColourSwitch"] = {"frames": 2, "class": "RestingClip", "placements": sw}
    symbols["HelpPageStartButton"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 352, 52, fill=ACCENT, line=None)},
        place("label", 0, 13, text=text("START", 352, 28, size=20, color=WHITE, bold=True, align="center")),
    ]}


def help_frame_symbols():
    symbols["HelpExitButton"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 104, 48, fill=ACCENT2, line=None) + [
            ["lineStyle", 3.5, WHITE, 1, "round", "round"], ["moveTo", 24, 14], ["lineTo", 15, 24],
            ["lineTo", 24, 34]]},
        place("label", 30, 12, text=text("MENU", 66, 26, size=18, color=WHITE, bold=True)),
    ]}
    sw = []
    for frame, on_ in ((1, False), (2, True)):
        sw.append({"name": "track", "from": frame, "to": frame,
                   "shape": card(0, 0, 148, 48, fill=ACCENT if on_ else ACCENT2, line=None) + [
                       ["beginFill", GREEN if on_ else "#b9b2a0", 1], ["roundRect", 90, 10, 46, 28, 28, 28],
                       ["endFill"], ["beginFill", WHITE, 1], ["circle", 124 if on_ else 104, 24, 11], ["endFill"]]})
    sw.append(place("label", 12, 12, text=text("RELAX", 76, 26, size=18, color=WHITE, bold=True)))
    symbols["RelaxSwitch"] = {"frames": 2, "class": "RestingClip", "placements": sw}
    # the button's origin is its centre, so moving it to a new x keeps it whole on the stage
    symbols["MultiButton"] = {"frames": 1, "placements": [
        {"name": "face", "shape": [["beginFill", ACCENT, 1], ["circle", 0, 24, 24], ["endFill"]] +
            glyph_players(-24, 0)}]}
    bubble = []
    for frame, words, tip in ((1, "Relax mode: no timer and no lives, just practice.", 196),
                              (2, "Play with friends: take turns on one device.", 361)):
        bubble.append({"name": "face", "from": frame, "to": frame,
                       "shape": card(0, 0, 336, 52, fill=AMBER, line=None) + [
                           ["beginFill", AMBER, 1], ["moveTo", tip - 32 - 10, 50], ["lineTo", tip - 32, 62],
                           ["lineTo", tip - 32 + 10, 50], ["endFill"]]})
        bubble.append(place("tf_info", 12, 6, **{"from": frame, "to": frame},
                            text=text(words, 312, 44, size=16, color=TEXT, wrap=True)))
    symbols["InfoBubble"] = {"frames": 2, "class": "RestingClip", "placements": bubble}
    notice = []
    for label, start, words in (("on", 2, "RELAX MODE ON"), ("off", 42, "RELAX MODE OFF")):
        for a, b, alpha in ((start, start + 2, 0.5), (start + 3, start + 31, 1), (start + 32, start + 35, 0.6),
                            (start + 36, start + 38, 0.25)):
            notice.append(place("toast", 0, 0, **{"from": a, "to": b, "alpha": alpha},
                                symbol="RelaxToast_" + label))
        symbols["RelaxToast_" + label] = {"frames": 1, "placements": [
            {"name": "face", "shape": card(0, 0, 280, 48, fill=PANEL)},
            place("label", 0, 12, text=text(words, 280, 26, size=18, color=ACCENT, bold=True, align="center")),
        ]}
    symbols["RelaxNotice"] = {"frames": 81, "class": "RestingClip", "labels": {"on": 2, "off": 42},
                              "placements": notice}
    symbols["StartButton"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 368, 56, fill=GREEN, line=None)},
        place("label", 0, 14, text=text("START", 368, 30, size=22, color=WHITE, bold=True, align="center")),
    ]}


def help_clips():
    # Small clips of the help pages, with the frames their scripts use.
    symbols["Symbol58_288"] = {"frames": 70, "placements": [
        {"name": "dot", "from": 2, "to": 34, "shape": [["beginFill", AMBER, 1], ["circle", 0, 0, 8], ["endFill"]]},
        {"name": "dot", "from": 35, "to": 70, "shape": [["beginFill", GREEN, 1], ["circle", 0, 0, 8], ["endFill"]]},
    ]}
    symbols["OOOBridgecopy_248"] = {"frames": 51, "class": "RestingClip", "rests": [51], "placements": [
        {"name": "plank", "from": f, "to": f if f < 51 else 51,
         "shape": [["beginFill", ACCENT2, 1], ["rect", 0, 0, 2 * f, 6], ["endFill"]]} for f in range(1, 52, 10)]}
    symbols["Mark_237"] = {"frames": 2, "class": "RestingClip", "rests": [1], "placements": [
        {"name": "tick", "shape": [["lineStyle", 4, GREEN, 1, "round", "round"], ["moveTo", 0, 8],
                                   ["lineTo", 6, 14], ["lineTo", 18, 0]]}]}
    symbols["Symbol59copy6_224"] = {"frames": 2, "class": "RestingClip", "rests": [1], "placements": [
        {"name": "pic", "shape": card(0, 0, 40, 40, fill=AMBER, line=None, r=8)}]}
    # Demonstration of a tile path: the marker moves over five tiles and leaves a trace.
    demo = [{"name": "bc", "shape": card(0, 0, 300, 80)}]
    for k, name in enumerate(["c1", "c2", "c3", "c4", "c5", "c7"]):
        demo.append(place(name, 12 + k * 48, 18, symbol="DemoTile"))
    stops = [(1, 28, 36), (29, 53, 84), (54, 69, 132), (70, 87, 180), (88, 108, 228)]
    for a, b, x in stops:
        demo.append({"name": "m", "from": a, "to": b, "x": x, "y": 40,
                     "shape": [["beginFill", RED, 1], ["circle", 0, 0, 7], ["endFill"]]})
    demo.append(place("tf_letter", 300 - 96, 0, text=text("", 40, 20, size=16, color=TEXT, bold=True)))
    demo.append(place("tf_points", 300 - 52, 0, text=text("", 48, 20, size=16, color=MUTED)))
    symbols["Symbol80_223"] = {"frames": 108, "placements": demo}
    tile = []
    for frame, fill in ((1, PANEL), (2, AMBER), (3, GREEN), (4, ACCENT2)):
        tile.append({"name": "face", "from": frame, "to": frame, "shape": card(0, 0, 44, 44, fill=fill, r=8)})
    symbols["DemoTile"] = {"frames": 4, "class": "RestingClip", "placements": tile}


def root_frames():
    # Frame 2 shows the splash; the menu's panels begin on frame 2 too, so that their own frame-1 set-up
    # has run before the menu frame's script reads them.
    pl = []
    # The button that submits the overall total while it has grown beyond the total submitted last (the
    # menu's script shows or hides it), in the strip under the game menu; the one-time notices that show in
    # that strip lie above it.
    pl.append(button(place("btnSubmit", 80, 644, symbol="MenuSubmitButton", **{"from": 3, "to": 3})))
    panels_span = {"from": 2, "to": 3}
    pl.append(place("mcSave", 0, 644, mouseEnabled=False, mouseChildren=False, symbol="SaveNotice",
                    **panels_span))
    # The one-time update notice (its symbol is drawn with the settings panel) lies under the menu's panels.
    pl.append(place("mcUpdate", 8, 644, visible=False, symbol="Kopiebc_extra_124", **panels_span))
    pl.append(place("splash", 0, 0, symbol="KopieSymbol62_2", **{"from": 2, "to": 2}))

    m = {"from": 3, "to": 3}
    pl.append(place("tf_name", 16, 12, mouseEnabled=False, **m,
                    text=text("LARKSPOON", 190, 36, size=28, color=ACCENT, bold=True)))
    pl.append(place("tf_overallCaption", 206, 8, mouseEnabled=False, **m,
                    text=text("TOTAL SCORE", 128, 16, size=12, color=MUTED, align="right")))
    # Between the category browser's button (to x 245) and the mute button (from x 344); the menu's script
    # shrinks a long total to fit.
    pl.append(place("tf_overall", 248, 24, mouseEnabled=False, **m,
                    text=text("0", 92, 28, size=22, color=TEXT, bold=True, align="right")))
    icons = [("btnStats", "NewsButton"), ("btnChall", "ChallengesButton"), ("btnRes100", "RankingButton"),
             ("btnFav", "FavouritesButton"), ("btnImage", "ScreensButton"), ("btnPrivacy", "SettingsButton")]
    for k, (name, sym) in enumerate(icons):
        pl.append(button(place(name, 20 + k * 64, 68, symbol=sym, **m)))
    pl.append(place("btnBrowser", 20 + 4 * 64 + 24, 62, mouseEnabled=False, mouseChildren=False, symbol="NewBadge",
                    **m))
    pl.append(place("modes", 0, 140, symbol="GAMESMENU_17", **m))
    # The category browser (drawn with the menu's panels) sits in the header under every panel of the menu.
    pl.append(place("btnCategory", 0, 0, symbol="btnCategory_62", **m))
    # The score-history graph, closed on the menu.
    pl.append(place("mcProgress", 0, 0, symbol="progress_2104", **m))

    h = {"from": 4, "to": 4}
    pl.append({"name": "helpHeader", **h, "shape": [["beginFill", ACCENT, 1], ["rect", 0, 0, 400, 60], ["endFill"]]})
    pl.append(place("tf_howto", 0, 14, mouseEnabled=False, **h,
                    text=text("HOW TO PLAY", 400, 32, size=24, color=WHITE, bold=True, align="center")))
    # The page lies on a card that reaches down to the controls, as the panels' cards do.
    pl.append({"name": "helpCard", **h, "shape": card(6, 68, 388, 482)})
    pl.append(place("mcHelp", 0, 76, symbol="helps_202", **h))
    pl.append(place("r", 60, 430, mouseEnabled=False, mouseChildren=False, symbol="RelaxNotice", **h))
    pl.append(place("btnInfo", 32, 494, mouseEnabled=False, mouseChildren=False, symbol="InfoBubble", **h))
    pl.append(button(place("btnExit", 16, 562, symbol="HelpExitButton", **h)))
    pl.append(button(place("btnRelax", 132, 562, symbol="RelaxSwitch", **h)))
    pl.append(button(place("btnMulti", 316, 562, symbol="MultiButton", **h)))
    pl.append(button(place("btnStart", 16, 626, symbol="StartButton", **h)))
    # The score-history graph that the chooser pages' progress buttons open over the whole help screen.
    pl.append(place("mcProgress", 0, 0, symbol="progress_2104", **h))
    return pl


splash()
game_menu()
menu_panels()
help_pages()
help_frame_symbols()
help_clips()
write_document(sys.argv[1] if len(sys.argv) > 1 else "menu.json", symbols, root_frames())
