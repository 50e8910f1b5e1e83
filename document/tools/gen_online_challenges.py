#!/usr/bin/env python3
"""Writes document/online_challenges.json: the challenges panel, its info clip and the promotion tiles."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))  # docgen lies beside this script
from docgen import (ACCENT, ACCENT2, AMBER, BG, GREEN, GREY, MUTED, OUTLINE, RED, TEXT, WHITE,  # noqa: E402
                    button, card, chevron, cross, place, star, text, write_document)


symbols = {}

# ---- the panel ----------------------------------------------------------------------------------------------
# A full-width header with the close button at its right end, as the other panels of the menu have.
HEADER_H = 52
symbols["Symbol9_88"] = {"frames": 1, "class": "RestingClip", "placements": [  # the header's flag
    {"name": "pole", "shape": [["lineStyle", 3, WHITE, 1, "round"], ["moveTo", 16, 40], ["lineTo", 16, 10],
                               ["lineStyle", -1], ["beginFill", AMBER, 1], ["moveTo", 18, 11], ["lineTo", 36, 16],
                               ["lineTo", 18, 24], ["lineTo", 18, 11], ["endFill"]]}]}
symbols["Symbol16copy8_108"] = {"frames": 1, "class": "RestingClip", "placements": [  # the reward card
    {"name": "face", "shape": card(0, 0, 376, 48)}]}
symbols["Symbol134_115"] = {"frames": 1, "class": "RestingClip", "placements": [  # the trophy
    {"name": "cup", "shape": [["beginFill", AMBER, 1], ["moveTo", 8, 6], ["lineTo", 32, 6], ["lineTo", 30, 20],
                              ["curveTo", 20, 30, 10, 20], ["lineTo", 8, 6], ["endFill"],
                              ["beginFill", AMBER, 1], ["rect", 18, 26, 4, 6], ["roundRect", 12, 31, 16, 5, 3],
                              ["endFill"]]}]}
symbols["Symbol133_116"] = {"frames": 1, "class": "RestingClip", "placements": [  # the page bar
    {"name": "face", "shape": [["beginFill", WHITE, 1], ["rect", 0, 0, 400, 56], ["endFill"],
                               ["lineStyle", 2, OUTLINE, 1], ["moveTo", 0, 1], ["lineTo", 400, 1], ["lineStyle", -1]]}]}

symbols["ChallengeIconButton_help"] = {"frames": 1, "placements": [
    {"name": "face", "shape": card(0, 0, 48, 48, fill=ACCENT2, line=None)},
    place("label", 0, 8, text=text("?", 48, 32, size=26, color=WHITE, bold=True, align="center"))]}
symbols["ChallengeIconButton_exit"] = {"frames": 1, "placements": [
    {"name": "face", "shape": card(0, 0, 48, 48, fill=ACCENT2, line=None) + cross(24, 24, 9, joints="round")}]}
symbols["ChallengeSubmitHint"] = {"frames": 1, "placements": [
    {"name": "face", "shape": card(0, 0, 112, 32, fill=AMBER, line=None, r=16) + [
        ["beginFill", AMBER, 1], ["moveTo", 110, 9], ["lineTo", 120, 16], ["lineTo", 110, 23], ["endFill"]]},
    place("label", 0, 6, text=text("SUBMIT IT!", 112, 22, size=16, color=TEXT, bold=True, align="center"))]}
tick = []
for frame, fill, words in ((1, GREEN, "SUBMIT"), (2, ACCENT, "RANKING")):
    tick.append({"name": "face", "from": frame, "to": frame, "shape": card(0, 0, 116, 44, fill=fill, line=None)})
    tick.append(place("label", 6 if frame == 2 else 0, 11, **{"from": frame, "to": frame},
                      text=text(words, 116 if frame == 1 else 80, 24, size=16, color=WHITE, bold=True,
                                align="center")))
tick.append({"name": "podium", "from": 2, "to": 2, "shape": [
    ["beginFill", WHITE, 1], ["rect", 88, 24, 7, 10], ["rect", 95, 16, 8, 18], ["rect", 103, 27, 7, 7], ["endFill"]]})
symbols["ChallengeTotalButton"] = {"frames": 2, "class": "RestingClip", "placements": tick}
for name, left in (("ChallengePrevButton", True), ("ChallengeNextButton", False)):
    symbols[name] = {"frames": 1, "placements": [
        {"name": "face", "shape": card(0, 0, 72, 44, fill=ACCENT, line=None) + chevron(left, 72, 44)}]}
symbols["ChallengeHolder"] = {"frames": 1, "placements": []}
# The loading indicator: a ring of eight dots with one bright dot going round.
# The label is centred under the ring (x 80) and wide enough for its text.
loading = [place("label", -50, 70, text=text("LOADING CHALLENGES...", 260, 22, size=16, color=MUTED, bold=True,
                                             align="center"))]
for k in range(8):
    ops = []
    for j in range(8):
        a = j * math.pi / 4
        x, y = round(80 + 24 * math.cos(a), 1), round(30 + 24 * math.sin(a), 1)
        ops += [["beginFill", ACCENT if j == k else OUTLINE, 1], ["circle", x, y, 6], ["endFill"]]
    loading.append({"name": "dots", "from": 1 + 4 * k, "to": 4 + 4 * k, "shape": ops})
symbols["ChallengeLoading"] = {"frames": 32, "placements": loading}

# The info clip: frame 1 "welcome", frame 2 help, frames 3-46 "complete", 47-90 "failed".
INFO_W, INFO_H = 340, 380
info = []


def on(a, b, p):
    p["from"] = a
    p["to"] = b
    info.append(p)


# The welcome and help cards lie on a veil over the whole stage (the clip stands at x 30, y 140), which takes
# every press below them.
on(1, 2, {"name": "veil", "shape": [["beginFill", TEXT, 0.45], ["rect", -30, -140, 400, 700], ["endFill"]]})
on(1, 2, {"name": "card", "shape": card(0, 0, INFO_W, INFO_H, line=ACCENT)})
on(1, 1, place("tf_head", 20, 24, text=text("WELCOME!", 300, 32, size=24, color=ACCENT, bold=True,
                                              align="center")))
on(1, 1, place("tf_body", 24, 76, text=text(
    "Each challenge asks you to reach a target score in one game. Reach it and the challenge is yours, "
    "with its reward. Your rewards add up to a total you can send to the leaderboard.",
    292, 190, size=18, color=TEXT, align="center", wrap=True)))
on(1, 1, button(place("btnExit", 70, 300, symbol="ChallengeInfoOkButton")))
on(2, 2, place("tf_head", 20, 24, text=text("HOW IT WORKS", 250, 30, size=22, color=ACCENT, bold=True)))
on(2, 2, button(place("btnExit", 280, 12, symbol="ChallengeInfoCloseCross")))
on(2, 2, place("tf_body", 24, 72, text=text(
    "Press GO on a challenge to play its game. The big number is the score to reach. "
    "A finished challenge turns green and its reward joins your total. "
    "Press SUBMIT to send a new total, or RANKING to see the best players.",
    292, 210, size=18, color=TEXT, wrap=True)))
on(2, 2, button(place("btnClose", 70, 300, symbol="ChallengeInfoCloseButton")))
for a, b, fill, words, sub in ((3, 46, GREEN, "CHALLENGE COMPLETE!", "Your reward has been added."),
                               (47, 90, RED, "CHALLENGE FAILED", "Press GO to try again.")):
    on(a, b, {"name": "banner", "shape": card(0, 110, INFO_W, 160, fill=fill, line=None)})
    on(a, b, place("tf_head", 0, 170 if a == 3 else 150, text=text(words, INFO_W, 30, size=22, color=WHITE, bold=True,
                                                                  align="center")))
    on(a, b, place("tf_body", 0, 206 if a == 3 else 190, text=text(sub, INFO_W, 24, size=16, color=WHITE,
                                                                  align="center")))
on(3, 46, place("star1", 124, 118, symbol="ChallengeStar"))
on(3, 46, place("star2", 176, 118, symbol="ChallengeStar"))
symbols["homewor_Symbol9_93"] = {"frames": 90, "labels": {"welcome": 1, "complete": 3, "failed": 47},
                                 "placements": info}
symbols["ChallengeStar"] = {"frames": 2, "class": "RestingClip", "placements": [
    {"name": "face", "from": 1, "to": 1, "shape": star(20, 22, 20, 9, GREY, digits=1)},
    {"name": "face", "from": 2, "to": 2, "shape": star(20, 22, 20, 9, AMBER, digits=1)}]}
symbols["ChallengeInfoOkButton"] = {"frames": 1, "placements": [
    {"name": "face", "shape": card(0, 0, 200, 48, fill=ACCENT, line=None)},
    place("label", 0, 12, text=text("LET'S GO!", 200, 26, size=18, color=WHITE, bold=True, align="center"))]}
symbols["ChallengeInfoCloseButton"] = {"frames": 1, "placements": [
    {"name": "face", "shape": card(0, 0, 200, 48, fill=ACCENT, line=None)},
    place("label", 0, 12, text=text("CLOSE", 200, 26, size=18, color=WHITE, bold=True, align="center"))]}
symbols["ChallengeInfoCloseCross"] = {"frames": 1, "placements": [
    {"name": "face", "shape": card(0, 0, 48, 48, fill=ACCENT2, line=None) + cross(24, 24, 9, joints="round")}]}

panel = [
    {"name": "back", "shape": [["beginFill", BG, 1], ["rect", 0, HEADER_H, 400, 700 - HEADER_H], ["endFill"],
                               ["beginFill", ACCENT, 1], ["rect", 0, 0, 400, HEADER_H], ["endFill"]]},
    place("flag", 6, 2, symbol="Symbol9_88"),
    place("tf_title", 56, 10, mouseEnabled=False,
          text=text("CHALLENGES", 220, 32, size=22, color=WHITE, bold=True)),
    button(place("btnHelp", 288, 2, symbol="ChallengeIconButton_help")),
    button(place("btnExit", 344, 2, symbol="ChallengeIconButton_exit")),
    place("rewardCard", 12, 58, symbol="Symbol16copy8_108"),
    place("trophy", 20, 62, symbol="Symbol134_115"),
    place("tf_score", 64, 66, mouseEnabled=False, text=text("0", 80, 30, size=24, color=TEXT, bold=True)),
    place("btnHelpSubmit", 146, 66, mouseEnabled=False, mouseChildren=False, symbol="ChallengeSubmitHint"),
    button(place("btnTick", 268, 60, symbol="ChallengeTotalButton")),
    place("holder", 30, 112, symbol="ChallengeHolder"),
    place("mcLoading", 120, 300, mouseEnabled=False, mouseChildren=False, symbol="ChallengeLoading"),
    place("pageBar", 0, 644, symbol="Symbol133_116"),
    button(place("btnPrev", 16, 650, symbol="ChallengePrevButton")),
    place("tf_total", 96, 660, mouseEnabled=False,
          text=text("", 208, 26, size=18, color=TEXT, bold=True, align="center")),
    button(place("btnNext", 312, 650, symbol="ChallengeNextButton")),
    place("mcInfo", 30, 140, symbol="homewor_Symbol9_93"),
]
symbols["homewor_mcHomework_80"] = {"frames": 1, "placements": panel}

# ---- promotion tiles ------------------------------------------------------------------------------------------
symbols["aaaa_470"] = {"frames": 1, "placements": [
    place("bc", symbol="PromoPlaceholder")]}
symbols["PromoPlaceholder"] = {"frames": 1, "placements": [
    {"name": "face", "shape": card(0, 0, 100, 100, fill=ACCENT2, line=None, r=24)}]}
symbols["btnPhoneMore_2260"] = {"frames": 1, "placements": [
    {"name": "face", "shape": card(0, 0, 40, 40, fill=GREEN, line=None, r=12) + [
        ["lineStyle", 5, WHITE, 1, "round"], ["moveTo", 20, 10], ["lineTo", 20, 30], ["moveTo", 10, 20],
        ["lineTo", 30, 20], ["lineStyle", -1]]}]}
symbols["PhotoHolder"] = {"frames": 1, "placements": [
    {"name": "face", "shape": card(0, 0, 360, 76)},
    place("bc", 8, 8, symbol="PhotoFrame"),
    place("tf", 80, 8, text=text("", 196, 24, size=18, color=ACCENT, bold=True)),
    place("tfd", 80, 36, text=text("", 196, 24, size=16, color=MUTED)),
    button(place("btnGet", 284, 18, symbol="PhotoGetButton")),
]}
symbols["PhotoFrame"] = {"frames": 1, "placements": [
    {"name": "bc", "shape": card(0, 0, 60, 60, fill="#ebe5d3", line=None, r=12)}]}
symbols["PhotoGetButton"] = {"frames": 1, "placements": [
    {"name": "face", "shape": card(0, 0, 64, 40, fill=ACCENT, line=None, r=12)},
    place("label", 0, 9, text=text("GET", 64, 22, size=16, color=WHITE, bold=True, align="center"))]}

# ---- on the root's menu frame: the tiles either side of the page counter (clear of the page buttons and of
# the notices of the bottom strip), the panel above everything of the menu ----
menu = {"from": 3, "to": 3}
root = [
    place("promoTile", 92, 594, scaleX=0.4, scaleY=0.4, symbol="aaaa_470", **menu),
    place("btnPhoneMore", 268, 594, mouseChildren=False, symbol="btnPhoneMore_2260", **menu),
    place("mcChallenge", 0, 0, symbol="homewor_mcHomework_80", **menu),
]

write_document(sys.argv[1], symbols, root)
