#!/usr/bin/env python3
"""Writes document/panels_settings.json: the settings panel with its pages and link buttons, the word-list
language chooser of the help screen, the menu's update notice and the shell's small clips, with their root
placements."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))  # docgen lies beside this script
from docgen import (ACCENT, ACCENT2, AMBER, BG, GREEN, GREY, MUTED, OUTLINE, PANEL, RED, TEXT, WHITE,  # noqa: E402
                    button, card, cross, place, poly, star, text, write_document)

LANGUAGES = ["English", "Spanish", "German", "French", "Portuguese", "Polish", "Italian", "Czech", "Russian",
             "Turkish", "Swedish", "Slovak", "Finnish", "Hungarian", "Dutch", "Bulgarian", "Indonesian",
             "Croatian", "Greek", "Norwegian", "Danish", "Filipino"]
# Flags that the chooser's artwork keeps as clips of their own (language number -> symbol).
FLAG_CLIPS = {15: "flagDutch_175", 16: "flagBulgarian_174", 18: "flag_croat_177", 19: "flag_greek_178",
              20: "flag_norwegian_179", 21: "flag_danish_180", 22: "flag_filipino_181"}

symbols = {}


def frames(a, b=None):
    return {"from": a, "to": a if b is None else b}


def rect(x, y, w, h, fill):
    return [["beginFill", fill, 1], ["rect", round(x, 2), round(y, 2), round(w, 2), round(h, 2)], ["endFill"]]


def chevron_right(cx, cy, colour):
    return [["lineStyle", 3.5, colour, 1, "round", "round"], ["moveTo", cx - 4, cy - 9], ["lineTo", cx + 5, cy],
            ["lineTo", cx - 4, cy + 9], ["lineStyle", -1]]


# ---------------------------------------------------------------- flags (simple flat drawings)

def h_stripes(x, y, w, h, colours, weights=None):
    weights = weights or [1] * len(colours)
    total = sum(weights)
    ops, top = [], y
    for c, wt in zip(colours, weights):
        band = h * wt / total
        ops += rect(x, top, w, band, c)
        top += band
    return ops


def v_stripes(x, y, w, h, colours, weights=None):
    weights = weights or [1] * len(colours)
    total = sum(weights)
    ops, left = [], x
    for c, wt in zip(colours, weights):
        band = w * wt / total
        ops += rect(left, y, band, h, c)
        left += band
    return ops


def nordic(x, y, w, h, field, cross, inner=None):
    ops = rect(x, y, w, h, field)
    t = h * 0.24
    cx = x + w * 0.36
    ops += rect(cx - t / 2, y, t, h, cross) + rect(x, y + h / 2 - t / 2, w, t, cross)
    if inner:
        t2 = t * 0.5
        ops += rect(cx - t2 / 2, y, t2, h, inner) + rect(x, y + h / 2 - t2 / 2, w, t2, inner)
    return ops


def band(x0, y0, x1, y1, half, fill):
    # a straight band of half-width `half` from (x0, y0) to (x1, y1)
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy)
    ox, oy = -dy / n * half, dx / n * half
    return poly([(x0 + ox, y0 + oy), (x1 + ox, y1 + oy), (x1 - ox, y1 - oy), (x0 - ox, y0 - oy)], fill)


def flag(n, x, y, w, h):
    if n == 1:  # a crossed blue field
        ops = rect(x, y, w, h, "#1f3f8f")
        ops += band(x, y, x + w, y + h, h * 0.1, WHITE) + band(x, y + h, x + w, y, h * 0.1, WHITE)
        ops += band(x, y, x + w, y + h, h * 0.035, RED) + band(x, y + h, x + w, y, h * 0.035, RED)
        ops += rect(x + w / 2 - h * 0.16, y, h * 0.32, h, WHITE) + rect(x, y + h * 0.34, w, h * 0.32, WHITE)
        ops += rect(x + w / 2 - h * 0.09, y, h * 0.18, h, RED) + rect(x, y + h * 0.41, w, h * 0.18, RED)
        return ops
    if n == 2:
        return h_stripes(x, y, w, h, ["#c60b1e", "#ffc400", "#c60b1e"], [1, 2, 1])
    if n == 3:
        return h_stripes(x, y, w, h, ["#1b1b1b", "#dd0000", "#ffce00"])
    if n == 4:
        return v_stripes(x, y, w, h, ["#0055a4", WHITE, "#ef4135"])
    if n == 5:
        return v_stripes(x, y, w, h, ["#046a38", "#da291c"], [2, 3]) + [
            ["beginFill", "#ffe900", 1], ["circle", round(x + w * 0.4, 2), round(y + h / 2, 2), round(h * 0.2, 2)],
            ["endFill"]]
    if n == 6:
        return h_stripes(x, y, w, h, [WHITE, "#dc143c"])
    if n == 7:
        return v_stripes(x, y, w, h, ["#009246", WHITE, "#ce2b37"])
    if n == 8:
        return h_stripes(x, y, w, h, [WHITE, "#d7141a"]) + poly([(x, y), (x + w * 0.5, y + h / 2), (x, y + h)],
                                                                 "#11457e")
    if n == 9:
        return h_stripes(x, y, w, h, [WHITE, "#0039a6", "#d52b1e"])
    if n == 10:
        r = h * 0.25
        return rect(x, y, w, h, "#e30a17") + [
            ["beginFill", WHITE, 1], ["circle", round(x + w * 0.36, 2), round(y + h / 2, 2), round(r, 2)],
            ["endFill"], ["beginFill", "#e30a17", 1],
            ["circle", round(x + w * 0.36 + r * 0.3, 2), round(y + h / 2, 2), round(r * 0.8, 2)], ["endFill"]] + \
            star(x + w * 0.6, y + h / 2, h * 0.12, h * 0.05, WHITE)
    if n == 11:
        return nordic(x, y, w, h, "#006aa7", "#fecc00")
    if n == 12:
        return h_stripes(x, y, w, h, [WHITE, "#0b4ea2", "#ee1c25"]) + card(
            x + w * 0.2, y + h * 0.2, w * 0.24, h * 0.6, fill="#ee1c25", line=WHITE, r=6) + \
            rect(x + w * 0.315, y + h * 0.28, w * 0.05, h * 0.42, WHITE) + \
            rect(x + w * 0.26, y + h * 0.38, w * 0.16, h * 0.07, WHITE)
    if n == 13:
        return nordic(x, y, w, h, WHITE, "#003580")
    if n == 14:
        return h_stripes(x, y, w, h, ["#cd2a3e", WHITE, "#436f4d"])
    if n == 15:
        return h_stripes(x, y, w, h, ["#ae1c28", WHITE, "#21468b"])
    if n == 16:
        return h_stripes(x, y, w, h, [WHITE, "#00966e", "#d62612"])
    if n == 17:
        return h_stripes(x, y, w, h, ["#ce1126", WHITE])
    if n == 18:
        ops = h_stripes(x, y, w, h, ["#ff0000", WHITE, "#171796"])
        s = h * 0.14
        sx, sy = x + w / 2 - 1.5 * s, y + h / 2 - 1.5 * s
        for r in range(3):
            for c in range(3):
                ops += rect(sx + c * s, sy + r * s, s, s, "#ff0000" if (r + c) % 2 == 0 else WHITE)
        return ops
    if n == 19:
        ops = h_stripes(x, y, w, h, ["#0d5eaf", WHITE] * 4 + ["#0d5eaf"])
        side = h * 5 / 9
        ops += rect(x, y, side, side, "#0d5eaf")
        t = side / 5
        ops += rect(x + side / 2 - t / 2, y, t, side, WHITE) + rect(x, y + side / 2 - t / 2, side, t, WHITE)
        return ops
    if n == 20:
        return nordic(x, y, w, h, "#ba0c2f", WHITE, "#00205b")
    if n == 21:
        return nordic(x, y, w, h, "#c8102e", WHITE)
    if n == 22:
        return h_stripes(x, y, w, h, ["#0038a8", "#ce1126"]) + poly(
            [(x, y), (x + w * 0.45, y + h / 2), (x, y + h)], WHITE) + [
            ["beginFill", "#fcd116", 1], ["circle", round(x + w * 0.15, 2), round(y + h / 2, 2), round(h * 0.12, 2)],
            ["endFill"]]
    raise ValueError(n)


# ---------------------------------------------------------------- the language chooser (help screen)

def chooser():
    # The flag of the closed chooser: one frame per language, with a hint that it opens a list.
    fl = [{"name": "frame", "shape": card(0, 0, 76, 44, fill=WHITE, line=None, r=10)}]
    for n in range(1, 23):
        if n in FLAG_CLIPS:
            fl.append(place("flag", 6, 6, symbol=FLAG_CLIPS[n], **frames(n)))
        else:
            fl.append({"name": "flag", **frames(n), "shape": flag(n, 6, 6, 48, 32)})
    fl.append({"name": "hint", "shape": [["beginFill", ACCENT, 1], ["moveTo", 59, 18], ["lineTo", 71, 18],
                                          ["lineTo", 65, 26], ["lineTo", 59, 18], ["endFill"]]})
    symbols["lang_flags"] = {"frames": 22, "class": "RestingClip", "placements": fl}
    for n, name in FLAG_CLIPS.items():
        symbols[name] = {"frames": 1, "class": "RestingClip", "placements": [
            {"name": "face", "shape": flag(n, 0, 0, 48, 32)}]}

    pl = [button(place("flags", 318, 8, **frames(1), symbol="lang_flags"))]
    pl.append({"name": "shade", **frames(2), "shape": [["beginFill", TEXT, 0.45], ["rect", 0, 0, 400, 700],
                                                        ["endFill"]]})
    pl.append({"name": "card", **frames(2), "shape": card(16, 24, 368, 652)})
    pl.append(place("tf_title", 16, 36, mouseEnabled=False, **frames(2),
                    text=text("WORD-SEARCH LANGUAGE", 368, 30, size=22, color=ACCENT, bold=True, align="center")))
    for n in range(1, 23):
        col, row = (n - 1) % 2, (n - 1) // 2
        pl.append(button(place("btn%d" % n, 28 + col * 176, 76 + row * 48, **frames(2),
                                     symbol="LangRow%d" % n)))
        rows = []
        for f, fill, colour, bold in ((1, PANEL, TEXT, False), (2, ACCENT, WHITE, True)):
            rows.append({"name": "face", **frames(f),
                         "shape": card(0, 0, 168, 44, fill=fill, line=OUTLINE if f == 1 else None, r=12)})
            rows.append(place("tf_name", 52, 11, **frames(f),
                              text=text(LANGUAGES[n - 1], 112, 24, size=17, color=colour, bold=bold)))
        rows.append({"name": "flag", "shape": flag(n, 8, 10, 36, 24)})
        symbols["LangRow%d" % n] = {"frames": 2, "class": "RestingClip", "placements": rows}
    pl.append(button(place("btnExit", 32, 612, **frames(2), symbol="LangExitButton")))
    symbols["LangExitButton"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 336, 48, fill=ACCENT2, line=None)},
        place("label", 0, 12, text=text("CLOSE", 336, 26, size=18, color=WHITE, bold=True, align="center"))]}
    symbols["lang_Symbol2_284"] = {"frames": 2, "placements": pl}


# ---------------------------------------------------------------- the settings panel

TOGGLES = [("btnPoints", "Submit scores automatically"), ("btnHow", "Show the help before a game"),
           ("btnChal", "Challenges button in the menu"), ("btnScreen", "Show game screens at start"),
           ("btnScoring", "Rankings open on today")]
SOUNDS = ["CLASSIC", "FANFARE", "COMBO"]
NOTES = [
    ("Relax mode", "Many games have a RELAX switch on their help screen: no timer and no lives, just "
                   "practice at your own pace.", "btnRelax"),
    ("Playing with friends", "Two to five players can take turns on one device. Press the players button on "
                             "a game's help screen, enter the names and pass the device on after each turn.",
     "btnMulti"),
    ("Challenges", "Each challenge asks for a score in one game. Reach it to earn reward points; your "
                   "reward total has a ranking of its own.", None),
    ("Favourites", "Add a game to your favourites from its result screen, then start it straight from the "
                   "menu with the star button.", None),
    ("Word-search language", "WORD SEARCH, WORD FILL and ONE BY ONE can hide words of 22 languages. Choose "
                             "one on the settings page or with the flag on the game's help screen.", None),
]
NOTES_FROM = 48 - len(NOTES) + 1  # the notes pages run on to the panel's last frame


def wide_button(name, caption, fill=ACCENT, colour=WHITE, w=368, h=50, chevron=True):
    ops = card(0, 0, w, h, fill=fill, line=None, r=14)
    if chevron:
        ops += chevron_right(w - 24, h / 2, colour)
    symbols[name] = {"frames": 1, "placements": [
        {"name": "face", "shape": ops},
        place("label", 20, (h - 26) / 2, text=text(caption, w - 60, 26, size=18, color=colour, bold=True))]}


def close_button():
    symbols["PanelCloseButton"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 48, 48, fill=ACCENT2, line=None, r=14) + cross(24, 24, 9, WHITE)}]}


def settings_panel():
    pl = []
    # Every open page is a full sheet with a header bar, so nothing of the screen below takes presses.
    pl.append({"name": "sheet", **frames(2, 48), "shape": rect(0, 0, 400, 700, BG)})
    pl.append({"name": "header", **frames(2, 48), "shape": rect(0, 0, 400, 60, ACCENT)})
    titles = [(2, 2, "OPTIONS"), (3, 3, "SETTINGS"), (4, NOTES_FROM - 1, "ABOUT"), (NOTES_FROM, 48, "NOTES")]
    for a, b, words in titles:
        pl.append(place("tf_title", 20, 14, mouseEnabled=False, **frames(a, b),
                        text=text(words, 300, 32, size=24, color=WHITE, bold=True)))
    close_button()
    pl.append(button(place("btnClose", 340, 6, symbol="PanelCloseButton", **frames(2))))
    pl.append(button(place("btnClose3", 340, 6, symbol="PanelCloseButton", **frames(3, 48))))

    # main page
    entries = [("btnSettings", "SETTINGS"), ("btnStats", "LATEST SCORES"), ("btnRes100", "TOTAL SCORE RANKING"),
               ("btnChal", "CHALLENGES"), ("btnImage", "GAME SCREENS"), ("btnNews", "NOTES"), ("btnAbout", "ABOUT")]
    for k, (name, caption) in enumerate(entries):
        sym = "OptionsButton_" + name
        wide_button(sym, caption)
        pl.append(button(place(name, 16, 76 + k * 58, symbol=sym, **frames(2))))
    pl.append(button(place("btnRate", 16, 494, symbol="Symbol89_188", **frames(2))))
    symbols["OptionsCloseButton"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 368, 50, fill=ACCENT2, line=None, r=14)},
        place("label", 0, 12, text=text("CLOSE", 368, 26, size=18, color=WHITE, bold=True, align="center"))]}
    pl.append(button(place("btnClose2", 16, 626, symbol="OptionsCloseButton", **frames(2))))

    # settings page: five switches, three end sounds, 22 languages
    for k, (name, caption) in enumerate(TOGGLES):
        sym = "SettingSwitch_" + name
        sw = [{"name": "face", "shape": card(0, 0, 368, 42, r=12)},
              place("label", 12, 10, text=text(caption, 276, 24, size=17, color=TEXT))]
        for f, on in ((1, True), (2, False)):
            sw.append({"name": "track", **frames(f), "shape": card(296, 6, 60, 30, fill=GREEN if on else GREY,
                                                                    line=None, r=30) + [
                ["beginFill", WHITE, 1], ["circle", 341 if on else 311, 21, 11], ["endFill"]]})
        symbols[sym] = {"frames": 2, "class": "RestingClip", "placements": sw}
        pl.append(button(place(name, 16, 70 + k * 46, symbol=sym, **frames(3))))
    pl.append(place("tf_sounds", 20, 302, mouseEnabled=False, **frames(3),
                    text=text("END SOUND", 360, 20, size=16, color=MUTED, bold=True)))
    for n, caption in enumerate(SOUNDS, start=1):
        sym = "EndSoundChoice%d" % n
        ch = []
        for f, fill, colour in ((1, ACCENT, WHITE), (2, PANEL, ACCENT)):
            ch.append({"name": "face", **frames(f),
                       "shape": card(0, 0, 116, 42, fill=fill, line=None if f == 1 else OUTLINE, r=12)})
            ch.append(place("label", 0, 10, **frames(f),
                            text=text(caption, 116, 24, size=17, color=colour, bold=True, align="center")))
        symbols[sym] = {"frames": 2, "class": "RestingClip", "placements": ch}
        pl.append(button(place("s%d" % n, 16 + (n - 1) * 126, 324, symbol=sym, **frames(3))))
    pl.append(place("tf_languages", 20, 376, mouseEnabled=False, **frames(3),
                    text=text("WORD-SEARCH LANGUAGE", 360, 20, size=16, color=MUTED, bold=True)))
    for n in range(1, 23):
        col, row = (n - 1) % 4, (n - 1) // 4
        sym = "LangChip%d" % n
        chip = []
        for f, fill, colour in ((1, PANEL, TEXT), (2, ACCENT, WHITE)):
            chip.append({"name": "face", **frames(f),
                         "shape": card(0, 0, 89, 42, fill=fill, line=OUTLINE if f == 1 else None, r=10)})
            chip.append(place("label", 0, 11, **frames(f),
                              text=text(LANGUAGES[n - 1], 89, 22, size=16, color=colour, align="center")))
        symbols[sym] = {"frames": 2, "class": "RestingClip", "placements": chip}
        pl.append(button(place("btn%d" % n, 16 + col * 93, 398 + row * 48, symbol=sym, **frames(3))))

    # about page (also what any unlabelled page between it and the notes shows)
    about = frames(4, NOTES_FROM - 1)
    pl.append({"name": "aboutCard", **about, "shape": card(16, 76, 368, 176)})
    pl.append(place("tf_name", 36, 92, mouseEnabled=False, **about,
                    text=text("Larkspoon", 328, 36, size=28, color=ACCENT, bold=True)))
    pl.append(place("tf_about", 36, 134, mouseEnabled=False, **about,
                    text=text("Word games for learners of English: more than a hundred small games of spelling, "
                              "words, grammar and numbers. Your scores stay on this device; rankings and "
                              "challenges use the internet when it is there.", 328, 150, size=16, color=TEXT,
                              wrap=True)))
    links = [("btnSocial", "Symbol175_137", "FOLLOW US"), ("btnPhotos", "Symbol176_138", "PHOTOS"),
             ("btnPrivacyPage", "Symbol177_139", "PRIVACY"), ("btnApps", "Symbol178_140", "MORE APPS")]
    for k, (name, sym, caption) in enumerate(links):
        symbols[sym] = {"frames": 1, "placements": [
            {"name": "face", "shape": card(0, 0, 180, 48, fill=ACCENT, line=None, r=14)},
            place("label", 0, 12, text=text(caption, 180, 26, size=18, color=WHITE, bold=True, align="center"))]}
        pl.append(button(place(name, 16 + (k % 2) * 188, 272 + (k // 2) * 58, symbol=sym, **about)))
    pl.append(button(place("btnRateApp", 16, 402, symbol="KopieSymbol89_186", **about)))

    # notes pages: a ring from "notes" to the last frame
    for k, (title, body, picture) in enumerate(NOTES):
        f = frames(NOTES_FROM + k)
        pl.append({"name": "noteCard", **f, "shape": card(16, 76, 368, 300)})
        pl.append(place("tf_noteTitle", 36, 94, mouseEnabled=False, **f,
                        text=text(title, 328, 32, size=24, color=ACCENT, bold=True)))
        pl.append(place("tf_note", 36, 140, mouseEnabled=False, **f,
                        text=text(body, 328, 200, size=18, color=TEXT, wrap=True)))
        if picture:
            pl.append(place(picture, 36, 306, mouseEnabled=False, mouseChildren=False, symbol="NotePicture_" + picture,
                            **f))
        pl.append(place("tf_page", 16, 392, mouseEnabled=False, **f,
                        text=text("%d / %d" % (k + 1, len(NOTES)), 368, 24, size=18, color=MUTED, align="center")))
    notes = frames(NOTES_FROM, 48)
    pl.append(button(place("btnAboutLink", 16, 620, symbol="KopieSymbol182_129", **notes)))
    pl.append(button(place("btnNext", 208, 620, symbol="Symbol185_185", **notes)))

    symbols["Symbol12_131"] = {"frames": 48, "labels": {"settings": 3, "about": 4, "notes": NOTES_FROM},
                               "placements": pl}

    # rate buttons
    symbols["Symbol89_188"] = {"frames": 2, "placements": [
        {"name": "face", **frames(1), "shape": card(0, 0, 368, 56, fill=AMBER, line=None)},
        place("label", 0, 15, **frames(1),
              text=text("ENJOYING IT? RATE LARKSPOON", 368, 26, size=18, color=TEXT, bold=True, align="center")),
        {"name": "face", **frames(2), "shape": card(0, 0, 368, 56, fill=GREEN, line=None)},
        place("label", 0, 15, **frames(2),
              text=text("THANK YOU!", 368, 26, size=18, color=WHITE, bold=True, align="center"))]}
    symbols["KopieSymbol89_186"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 368, 52, fill=AMBER, line=None)},
        place("label", 0, 13, text=text("RATE LARKSPOON", 368, 26, size=18, color=TEXT, bold=True, align="center"))]}
    symbols["KopieSymbol182_129"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 176, 52, fill=ACCENT2, line=None)},
        place("label", 0, 13, text=text("ABOUT", 176, 26, size=18, color=WHITE, bold=True, align="center"))]}
    symbols["Symbol185_185"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 176, 52, fill=ACCENT, line=None) + chevron_right(150, 26, WHITE)},
        place("label", 0, 13, text=text("NEXT", 176, 26, size=18, color=WHITE, bold=True, align="center"))]}
    # pictures of the notes pages (they only illustrate)
    symbols["NotePicture_btnRelax"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 148, 48, fill=ACCENT, line=None) + [
            ["beginFill", GREEN, 1], ["roundRect", 90, 10, 46, 28, 28, 28], ["endFill"],
            ["beginFill", WHITE, 1], ["circle", 124, 24, 11], ["endFill"]]},
        place("label", 12, 12, text=text("RELAX", 76, 26, size=18, color=WHITE, bold=True))]}
    symbols["NotePicture_btnMulti"] = {"frames": 1, "placements": [
        {"name": "face", "shape": [["beginFill", ACCENT, 1], ["circle", 24, 24, 24], ["endFill"],
                                   ["beginFill", WHITE, 1], ["circle", 18, 18, 6], ["ellipse", 8, 26, 20, 14],
                                   ["circle", 31, 20, 5], ["ellipse", 23, 28, 17, 12], ["endFill"]]}]}


# ---------------------------------------------------------------- the shell's small clips

def small_clips():
    symbols["Kopiebc_extra_124"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 384, 52)},
        place("btnNews", 10, 13, mouseEnabled=False, mouseChildren=False, symbol="UpdateBadge"),
        place("tf_update", 70, 6, mouseEnabled=False,
              text=text("Word searches now come in 22 languages: see SETTINGS.", 228, 42, size=16, color=TEXT,
                        wrap=True)),
        button(place("btnLater", 304, 6, symbol="UpdateLaterButton"))]}
    symbols["UpdateBadge"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 52, 26, fill=AMBER, line=None, r=13)},
        place("label", 0, 3, text=text("NEW", 52, 20, size=16, color=TEXT, bold=True, align="center"))]}
    symbols["UpdateLaterButton"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 72, 40, fill=ACCENT, line=None, r=12)},
        place("label", 0, 8, text=text("OK", 72, 24, size=18, color=WHITE, bold=True, align="center"))]}

    symbols["KopieSymbol178_141"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 140, 48, fill=ACCENT2, line=None)},
        place("label", 0, 12, text=text("QUIT", 140, 26, size=18, color=WHITE, bold=True, align="center"))]}

    def pulse(last, rest_first):
        # a ring that grows and fades from frame 2 on; frame 1 is the ring at rest
        pl = []
        if rest_first:
            pl.append({"name": "ring", **frames(1), "shape": [["lineStyle", 3, AMBER, 1], ["circle", 0, 0, 26]]})
        for f in range(1 if not rest_first else 2, last + 1):
            k = (f - 1) / (last - 1)
            pl.append({"name": "ring", **frames(f), "alpha": round(1 - 0.8 * k, 2),
                       "shape": [["lineStyle", 3, AMBER, 1], ["circle", 0, 0, round(26 + 10 * k, 1)]]})
        return pl

    symbols["Symbol103_4"] = {"frames": 20, "class": "LoopingAnimation", "rests": [1], "placements": pulse(20, True) + [
        place("btnChall", -24, -24, symbol="PulseButtonFace")]}
    symbols["PulseButtonFace"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 48, 48, fill=ACCENT, line=None) + star(24, 25, 14, 6, WHITE)}]}
    symbols["scaler_312"] = {"frames": 20, "class": "LoopingAnimation", "rests": [1], "placements": pulse(20, True)}
    symbols["scalercopy_320"] = {"frames": 20, "class": "LoopingAnimation", "placements": pulse(20, False)}

    def spinner(colour):
        pl = []
        for f in range(1, 26):
            ops = []
            for d in range(8):
                a = 2 * math.pi * d / 8
                lit = (d - (f - 1)) % 8
                ops += [["beginFill", colour, 1 if lit == 0 else 0.3],
                        ["circle", round(16 * math.cos(a), 1), round(16 * math.sin(a), 1), 4], ["endFill"]]
            pl.append({"name": "dots", **frames(f), "shape": ops})
        return pl

    symbols["preloaderr_77"] = {"frames": 25, "class": "LoopingAnimation", "placements": spinner(ACCENT)}
    symbols["preloaderr_82"] = {"frames": 25, "class": "LoopingAnimation", "placements": spinner(AMBER)}
    symbols["Symbol22kopie3sss_13"] = {"frames": 1, "class": "RestingClip", "placements": [
        {"name": "face", "shape": star(0, 0, 14, 6, AMBER)}]}
    symbols["Symbol3copy4_60"] = {"frames": 1, "class": "RestingClip", "placements": [
        {"name": "face", "shape": card(-24, -24, 48, 48, fill=PANEL)}]}
    symbols["humbanils_76"] = {"frames": 1, "class": "RestingClip", "placements": [
        {"name": "face", "shape": card(0, 0, 120, 80, fill=PANEL)},
        place("mcLoading", 60, 40, symbol="preloaderr_77")]}


def root_placements():
    return [
        # the settings panel over the menu, and over the result screen (the favourites panel opens its pages)
        place("mcPrivacy", 0, 0, symbol="Symbol12_131", **frames(3)),
        place("mcPrivacy", 0, 0, symbol="Symbol12_131", **frames(134)),
        # the language chooser in the help screen's header
        place("mcLang", 0, 0, symbol="lang_Symbol2_284", **frames(4)),
    ]


chooser()
settings_panel()
small_clips()

write_document(sys.argv[1] if len(sys.argv) > 1 else "panels_settings.json", symbols, root_placements())
