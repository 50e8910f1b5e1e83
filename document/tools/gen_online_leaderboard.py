#!/usr/bin/env python3
"""Writes document/online_leaderboard.json: the leaderboard panel (submit and results pages), its rows, the
latest-scores panel with its featured tiles, the two share buttons and their places on the root.

The featured tiles show the same game pictures as the list rows; their art is copied from the picture clip
of document/clips.json, so run this again when that changes."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)  # docgen lies beside this script
import docgen  # noqa: E402
from docgen import (ACCENT, ACCENT2, BG, GREEN, MUTED, PANEL, RED, TEXT, WHITE,  # noqa: E402
                    button, card, cross, place, write_document)

DOC = os.path.dirname(HERE)

# The leaderboard panel is shown at 85 % and 5 px left of the stage: 480 x 824 of its own units fill the
# stage, so its texts are authored larger than they show.
PW, PH = 480, 824


def text(s, w, h, size=20, **kw):
    return docgen.text(s, w, h, size=size, **kw)


symbols = {}


def label_button(name, w, h, caption, fill=ACCENT, size=22):
    symbols[name] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, w, h, fill=fill, line=None)},
        place("label", 0, (h - size * 1.3) / 2, text=text(caption, w, size * 1.3 + 2, size=size, color=WHITE,
                                                          bold=True, align="center")),
    ]}


def close_button(name, size):
    symbols[name] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, size, size, fill=ACCENT2, line=None, r=14) +
         cross(size / 2, size / 2, size * 0.18)}]}


def loading_indicator():
    # Frame 1 rests on "LOADING"; from frame 2 the dots run once; "failed" says the request failed.
    pl = [place("tf_state", 0, 0, **{"from": 1, "to": 1},
                text=text("LOADING...", 360, 30, size=20, color=MUTED, bold=True, align="center"))]
    for k, (a, b) in enumerate(((2, 10), (11, 20), (21, 30), (31, 40))):
        pl.append(place("tf_state", 0, 0, **{"from": a, "to": b},
                        text=text("LOADING" + "." * k, 360, 30, size=20, color=MUTED, bold=True, align="center")))
    pl.append(place("tf_state", 0, 0, **{"from": 41, "to": 41},
                    text=text("CONNECTION FAILED", 360, 30, size=20, color=RED, bold=True, align="center")))
    pl.append(place("tf_hint", 0, 34, **{"from": 41, "to": 41},
                    text=text("Check the connection and try again.", 360, 24, size=16, color=MUTED,
                              align="center")))
    symbols["OnlineLoading"] = {"frames": 41, "class": "RestingClip", "labels": {"failed": 41}, "placements": pl}


# ---------------------------------------------------------------- leaderboard panel

def keyboard():
    pl = []
    key_w, key_h, gap = 40, 52, 4
    rows = [(list(range(2, 12)), 326), (list(range(12, 21)), 384), ([1] + list(range(21, 28)), 442)]
    for keys, y in rows:
        width = len(keys) * (key_w + gap) - gap + (89 + gap if 1 in keys else 0)
        x = (PW - width) / 2
        for k in keys:
            pl.append(button(place("btn%d" % k, x, y, symbol="LeaderboardKey", **{"from": 1, "to": 1})))
            x += key_w + gap
        if 1 in keys:
            pl.append(button(place("btnBack", x, y, symbol="LeaderboardBackKey", **{"from": 1, "to": 1})))
    symbols["LeaderboardKey"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, key_w, key_h, fill=ACCENT, line=None, r=10)},
        place("key", 0, 12, text=text("", key_w, 30, size=24, color=WHITE, bold=True, align="center")),
    ]}
    symbols["LeaderboardBackKey"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 89, key_h, fill=ACCENT2, line=None, r=10) + [
            ["beginFill", WHITE, 1], ["moveTo", 26, 26], ["lineTo", 38, 14], ["lineTo", 66, 14], ["lineTo", 66, 38],
            ["lineTo", 38, 38], ["lineTo", 26, 26], ["endFill"]] + cross(52, 26, 5, colour=ACCENT2, width=3)}]}
    return pl


def leaderboard():
    p1 = {"from": 1, "to": 1}
    p2 = {"from": 2, "to": 2}
    pl = [
        place("blocker", symbol="LeaderboardBlocker"),
        {"name": "header", "shape": [["beginFill", ACCENT, 1], ["rect", 0, 0, PW, 80], ["endFill"]]},
        place("tf_title", 24, 22, **p1, text=text("SUBMIT YOUR SCORE", 370, 38, size=28, color=WHITE, bold=True)),
        place("tf_title", 24, 22, **p2, text=text("LEADERBOARD", 370, 38, size=28, color=WHITE, bold=True)),
        button(place("btnClose2", 408, 12, symbol="LeaderboardCloseButton", **p1)),
        button(place("btnClose", 408, 12, symbol="LeaderboardCloseButton", **p2)),
        # submit page
        place("tf_scoreCaption", 24, 98, **p1, mouseEnabled=False,
              text=text("YOUR SCORE", 200, 26, size=18, color=MUTED, bold=True)),
        place("score", 24, 124, **p1, mouseEnabled=False,
              text=text("", 300, 52, size=40, color=ACCENT, bold=True)),
        button(place("btnShare", 336, 118, symbol="sharebuttonnew_2323", **p1)),
        place("tf_best", 24, 180, **p1, mouseEnabled=False, text=text("", 432, 28, size=20, color=GREEN, bold=True)),
        place("tf_nameCaption", 24, 220, **p1, mouseEnabled=False,
              text=text("YOUR NICKNAME", 300, 26, size=18, color=MUTED, bold=True)),
        {"name": "nameCard", **p1, "shape": card(20, 248, 440, 62)},
        place("tf_name", 34, 258, **p1, text=text("", 412, 42, size=28, color=TEXT, bold=True, type="input",
                                                  maxChars=20, restrict="a-zA-Z0-9")),
    ] + keyboard() + [
        place("tf_info", 20, 504, **p1, mouseEnabled=False,
              text=text("", 440, 30, size=20, color=RED, bold=True, align="center")),
        button(place("btnSubmit", 20, 540, symbol="LeaderboardSubmitButton", **p1)),
        button(place("btnAgain", 20, 622, symbol="LeaderboardAgainButton", **p1)),
        button(place("btnClose3", 248, 622, symbol="LeaderboardCloseWideButton", **p1)),
        place("consent", symbol="LeaderboardConsent", visible=False, **p1),
        # results page
        button(place("btn1", 20, 96, symbol="BTNaLL2_2337", **p2)),
        button(place("btn2", 168, 96, symbol="BTNTOD2_2338", **p2)),
        button(place("btn3", 316, 96, symbol="BTNYES2_2339", **p2)),
        place("holder", 20, 164, symbol="LeaderboardHolder", **p2),
        place("mcLoading", 60, 320, mouseEnabled=False, mouseChildren=False, symbol="OnlineLoading", **p2),
    ]
    symbols["leaderboard"] = {"frames": 2, "placements": pl}
    symbols["LeaderboardBlocker"] = {"frames": 1, "placements": [
        {"name": "face", "shape": [["beginFill", BG, 1], ["rect", 0, 0, PW, PH], ["endFill"]]}]}
    symbols["LeaderboardHolder"] = {"frames": 1, "placements": []}
    close_button("LeaderboardCloseButton", 56)
    label_button("LeaderboardSubmitButton", 440, 66, "SUBMIT", fill=GREEN, size=26)
    label_button("LeaderboardAgainButton", 212, 58, "PLAY AGAIN")
    label_button("LeaderboardCloseWideButton", 212, 58, "CLOSE", fill=ACCENT2)
    label_button("LeaderboardYesButton", 170, 58, "YES", fill=GREEN)
    label_button("LeaderboardNoButton", 170, 58, "NO", fill=ACCENT2)
    symbols["LeaderboardConsent"] = {"frames": 1, "placements": [
        {"name": "shade", "shape": [["beginFill", TEXT, 0.45], ["rect", 0, 0, PW, PH], ["endFill"]]},
        {"name": "card", "shape": card(40, 250, 400, 270)},
        place("tf_title", 60, 272, text=text("SHOW YOUR SCORE?", 360, 36, size=26, color=ACCENT, bold=True,
                                             align="center")),
        place("tf_text", 64, 322, text=text("Your nickname and score will be sent to the leaderboard, where "
                                            "every player can see them.", 352, 84, size=20, color=TEXT,
                                            wrap=True, align="center")),
        button(place("btnYes", 60, 434, symbol="LeaderboardYesButton")),
        button(place("btnNo", 250, 434, symbol="LeaderboardNoButton")),
    ]}
    # tabs: frame 1 chosen, frame 2 not chosen
    for name, caption in (("BTNaLL2_2337", "ALL TIME"), ("BTNTOD2_2338", "TODAY"), ("BTNYES2_2339", "YESTERDAY")):
        symbols[name] = {"frames": 2, "class": "RestingClip", "placements": [
            {"name": "face", "from": 1, "to": 1, "shape": card(0, 0, 144, 54, fill=ACCENT, line=None, r=14)},
            {"name": "face", "from": 2, "to": 2, "shape": card(0, 0, 144, 54, fill=PANEL, line=ACCENT2, r=14)},
            place("label", 0, 14, **{"from": 1, "to": 1},
                  text=text(caption, 144, 28, size=20, color=WHITE, bold=True, align="center")),
            place("label", 0, 14, **{"from": 2, "to": 2},
                  text=text(caption, 144, 28, size=20, color=ACCENT, bold=True, align="center")),
        ]}
    symbols["Entry"] = {"frames": 1, "placements": [
        # the row's height (52) is its step in the list
        {"name": "space", "shape": [["beginFill", BG, 0], ["rect", 0, 0, 440, 52], ["endFill"]]},
        {"name": "face", "shape": card(0, 0, 440, 48, r=12)},
        place("tf_id", 12, 10, text=text("", 56, 28, size=20, color=ACCENT, bold=True)),
        place("tf_nick", 70, 10, text=text("", 240, 28, size=20, color=TEXT, bold=True)),
        place("tf_score", 312, 10, text=text("", 116, 28, size=20, color=TEXT, bold=True, align="right")),
    ]}
    symbols["sharebuttonnew_2323"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 120, 56, fill=ACCENT2, line=None) + share_glyph(12, 16)},
        place("label", 42, 15, text=text("SHARE", 72, 28, size=18, color=WHITE, bold=True)),
    ]}


def share_glyph(x, y):
    # three joined dots
    return [["lineStyle", 2.5, WHITE, 1], ["moveTo", x + 4, y + 12], ["lineTo", x + 20, y + 4],
            ["moveTo", x + 4, y + 12], ["lineTo", x + 20, y + 20], ["lineStyle", -1],
            ["beginFill", WHITE, 1], ["circle", x + 4, y + 12, 4], ["circle", x + 20, y + 4, 4],
            ["circle", x + 20, y + 20, 4], ["endFill"]]


# ---------------------------------------------------------------- latest-scores panel

def news():
    p2 = {"from": 2, "to": 2}
    pl = [
        {"name": "back", **p2, "shape": [["beginFill", BG, 1], ["rect", 0, 0, 400, 700], ["endFill"]]},
        {"name": "header", **p2, "shape": [["beginFill", ACCENT, 1], ["rect", 0, 0, 400, 64], ["endFill"]]},
        place("tf_title", 20, 15, **p2, mouseEnabled=False,
              text=text("LATEST SCORES", 300, 34, size=26, color=WHITE, bold=True)),
        button(place("btnClose", 340, 8, symbol="NewsCloseButton", **p2)),
        place("tf_featured", 16, 76, **p2, mouseEnabled=False,
              text=text("FEATURED GAMES", 300, 22, size=16, color=MUTED, bold=True)),
    ]
    for k in range(4):
        pl.append(place("b%d" % (k + 1), 16 + k * 94, 102, symbol="NewsTile", **p2))
    pl += [
        place("tf_latest", 16, 200, **p2, mouseEnabled=False,
              text=text("PLAYED JUST NOW", 300, 22, size=16, color=MUTED, bold=True)),
        place("holder", 20, 228, symbol="NewsHolder", **p2),
        place("mcLoading", 20, 320, mouseEnabled=False, mouseChildren=False, symbol="OnlineLoading", **p2),
    ]
    symbols["news_holder_189"] = {"frames": 2, "placements": pl}
    symbols["NewsHolder"] = {"frames": 1, "placements": []}
    close_button("NewsCloseButton", 48)

    # A tile rests on frame 1 (waiting, or "failed") until its game is known; frame n + 1 (label "g" + n)
    # shows game n's picture.
    thumbs = json.load(open(os.path.join(DOC, "clips.json")))["symbols"]["lk_GameThumb"]
    labels = {}
    tile = [{"name": "face", "shape": card(0, 0, 84, 84, r=14)},
            place("mcLoading", 0, 30, **{"from": 1, "to": 1}, mouseEnabled=False, symbol="NewsTileLoading")]
    for name, frame in thumbs["labels"].items():
        labels[name] = frame + 1
    for p in thumbs["placements"]:
        q = dict(p)
        q["from"] = p["from"] + 1
        q["to"] = p["to"] + 1
        q["x"] = p.get("x", 0) + 14
        q["y"] = p.get("y", 0) + 14
        tile.append(q)
    symbols["NewsTile"] = {"frames": thumbs["frames"] + 1, "class": "RestingClip", "labels": labels,
                           "placements": tile}
    symbols["NewsTileLoading"] = {"frames": 2, "class": "RestingClip", "labels": {"failed": 2}, "placements": [
        place("tf_state", 0, 0, **{"from": 1, "to": 1},
              text=text("...", 84, 24, size=18, color=MUTED, bold=True, align="center")),
        place("tf_state", 0, 0, **{"from": 2, "to": 2},
              text=text("OFFLINE", 84, 24, size=16, color=RED, bold=True, align="center")),
    ]}


# ---------------------------------------------------------------- result screen share button

def result_share():
    symbols["Symbol212_2090"] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 56, 48, fill=ACCENT2, line=None, r=14) + share_glyph(16, 12)}]}


loading_indicator()
leaderboard()
news()
result_share()
root = [
    place("news", 0, 0, symbol="news_holder_189", **{"from": 3, "to": 3}),
    button(place("btnShare", 306, 142, symbol="Symbol212_2090", **{"from": 134, "to": 134})),
]

write_document(sys.argv[1] if len(sys.argv) > 1 else os.path.join(DOC, "online_leaderboard.json"), symbols,
               root)
