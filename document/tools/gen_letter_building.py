#!/usr/bin/env python3
# Writes the documents of the letter-building games: document/game5.json, game9.json, game10.json,
# game43.json, game52.json, game68.json and game94.json (games 94 and 95). Each file is written whole by this
# script: edit here, then run `python3 document/tools/gen_letter_building.py`.
import json, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "clips"))
from art import *

DOC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


class Doc:
    def __init__(self, prefix):
        self.prefix = prefix
        self.symbols = {}
        self.root = []

    def sym(self, name, placements, frames=1, labels=None, cls=None, rests=None):
        if name in self.symbols:
            raise SystemExit("twice: " + name)
        d = {"frames": frames}
        if labels:
            d["labels"] = labels
        if cls:
            d["class"] = cls
        if rests is not None:
            d["rests"] = rests
        d["placements"] = list(placements)
        self.symbols[name] = d
        return name

    def resting(self, name, placements, frames=1, rests=(1,), labels=None):
        return self.sym(name, placements, frames, labels, "RestingClip", list(rests))

    def button(self, label, w=120, h=48, fill=ACC, size=18, colour=WHITE, name=None):
        """A rounded button with a centred label; named after its label unless given a name."""
        name = name or "%s_Btn_%s_%d" % (self.prefix, "".join(c for c in label.title() if c.isalnum()) or "X", w)
        if name not in self.symbols:
            self.sym(name, [place(shape=box(0, 0, w, h, fill, r=12)),
                            centred_text("label", 0, 0, w, h, size, colour, label)])
        return name

    def write(self, file):
        out = {"symbols": self.symbols}
        if self.root:
            out["extend"] = {"MainTimeline": {"placements": self.root}}
        lines = ['{"generated": "Written by document/tools/gen_letter_building.py; edit there",', '  "symbols": {']
        names = list(self.symbols)
        for i, n in enumerate(names):
            lines.append("    %s: %s%s" % (json.dumps(n), json.dumps(self.symbols[n], ensure_ascii=False),
                                          "," if i + 1 < len(names) else ""))
        lines.append("  }" + ("," if self.root else ""))
        if self.root:
            lines.append('  "extend": {"MainTimeline": {"placements": [')
            for i, p in enumerate(self.root):
                lines.append("    " + json.dumps(p, ensure_ascii=False) + ("," if i + 1 < len(self.root) else ""))
            lines.append("  ]}}")
        lines.append("}")
        with open(os.path.join(DOC, file), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")


def btn(name, sym, x, y, **kw):
    return place(name, sym, x=x, y=y, buttonMode=True, mouseChildren=False, **kw)


def label(x, y, w, size, colour, text, bold=True, align="center", **kw):
    return tfield(None, x, y, w, size, colour, text, bold, align, **kw)


def card(x, y, w, h, fill=PANEL, r=12):
    return place(shape=box(x, y, w, h, fill, r=r, stroke=LINE))


def exit_cross(d):
    """The small square exit button of the top-left corner."""
    name = d.prefix + "_ExitButton"
    if name not in d.symbols:
        d.sym(name, [place(shape=box(0, 0, 48, 48, ACC2, r=12)), centred_text("label", 0, 0, 48, 48, 22, WHITE, "✕")])
    return name


# ================================================================================================
# Game 43: ANAGRAMS
# ================================================================================================

def game43():
    d = Doc("g43")
    tile = d.sym("g43_Tile", [place(shape=box(0, 0, 48, 56, ACC, r=10)),
                              place(shape=box(3, 3, 42, 22, WHITE, a=0.16, r=8)),
                              tfield("tf_letter", 0, 10, 48, 28, WHITE, "<")])
    d.sym("_43_letters_919", [place("letter%d" % (i + 1), tile, x=i * 52, y=0) for i in range(7)])
    d.resting("_43_mcAlready_929", [
        place(shape=box(40, 0, 280, 40, AMB, r=14), frm=2, to=12),
        centred_text(None, 40, 0, 280, 40, 20, INK, "ALREADY FOUND", frm=2, to=12),
        place(shape=box(40, 0, 280, 40, RED, r=14), frm=13, to=25),
        centred_text(None, 40, 0, 280, 40, 20, WHITE, "NOT IN THIS GROUP", frm=13, to=25),
    ], frames=25, rests=[1], labels={"wrong": 13})
    # The round's cover: a veil that fades out once when played from frame 2 and rests clear on frame 17.
    d.resting("_43_Symbol4_927", [place(shape=box(0, 0, 400, 700, BG, a=r2(1 - (f - 1) / 16)), frm=f, to=f)
                                  for f in range(1, 17)], frames=17, rests=[1, 17])
    d.resting("_43_bc_2123", [place(shape=box(0, 0, 400, 92, ACC))])
    d.resting("_43_BCC_921", [place("bc", "_43_bc_2123")])
    d.resting("_43_Symbol15_922", [place(shape=box(0, 0, 376, 64, PANEL, r=16, stroke=LINE))])
    d.resting("_43_Symbol3_2124", [place(shape=box(0, 0, 376, 312, PANEL, r=16, stroke=LINE))])
    d.sym("g43_Counter", [place(shape=disc(0, 0, 30, AMB)), centred_text("tf_curr", -30, -30, 60, 60, 20, INK, "1/6")])
    d.sym("g43_Scaler", [place(shape=box(0, 0, 175, 16, ACC, r=8))])
    d.sym("g43_Holder", [])
    frame = [
        place(None, "_43_BCC_921"),
        tfield(None, 64, 24, 272, 28, WHITE, "ANAGRAMS", frm=1, to=1),
        label(40, 250, 320, 22, INK, "Make other words from the same letters.", frm=1, to=1, multiline=True,
              wordWrap=True, h=60),
        place(shape=box(112, 330, 175, 16, LINE, r=8), frm=1, to=1),
        place("scaler", "g43_Scaler", x=112, y=330, frm=1, to=1),
        btn("btnExit", exit_cross(d), 8, 8, frm=2, to=3),
        tfield("tf_score", 64, 14, 200, 20, WHITE, "SCORE: 0", frm=2, to=3, align="left"),
        place("pocitadlo", "g43_Counter", x=296, y=46, frm=2, to=3),
        place(None, "_43_Symbol15_922", x=12, y=100, frm=2, to=3),
        tfield("mainWord", 12, 108, 376, 40, ACC, "", frm=2, to=3),
        place(None, "_43_Symbol3_2124", x=12, y=176, frm=2, to=3),
        place("holder", "g43_Holder", x=30, y=130, frm=2, to=2),
        place("mcAlready", "_43_mcAlready_929", x=0, y=500, frm=2, to=3, mouseEnabled=False, mouseChildren=False),
        place("keyB", "_43_letters_919", x=20, y=548, frm=2, to=2),
        btn("btnErase", d.button("BACK", 88), 12, 624, frm=2, to=3),
        btn("btnErase2", d.button("CLEAR", 88), 108, 624, frm=2, to=3),
        btn("btnShuffle", d.button("MIX", 88), 204, 624, frm=2, to=3),
        btn("btnNext", d.button("NEXT", 88, fill=GRN), 300, 624, frm=2, to=3),
        place("blocker", "_43_Symbol4_927", frm=2, to=2, mouseEnabled=False, mouseChildren=False),
    ]
    d.sym("_43_Symbol3_915", frame, frames=3, labels={"nextword": 3})
    d.root.append(place("game", "_43_Symbol3_915", frm=47, to=47))
    d.write("game43.json")


# ================================================================================================
# The word builders: games 68 (WORDER) and 5 (WORD MASTER)
# ================================================================================================

def builder_tile(d, name, size, marks):
    """A letter tile: the letter, the remove mark `mcX` (frame 2) and, in game 68, the used and first marks."""
    x_mark = d.resting(name + "X", [place(shape=disc(size - 8, 8, 8, RED), frm=2, to=2),
                                    place(shape=cross(size - 8, 8, 7, WHITE), frm=2, to=2)], frames=2, rests=[1, 2])
    pl = [place(shape=box(0, 0, size, size, AMB, r=10, stroke=dark(AMB), sw=2)),
          place(shape=box(4, 4, size - 8, size * 0.35, WHITE, a=0.35, r=6)),
          tfield("tf_letter", 0, r2(size / 2 - line_h(size * 0.55) / 2), size, r2(size * 0.55), INK, "A")]
    if marks:
        pl.append(place("mcUsed", d.resting(name + "Used", [place(shape=disc(8, size - 8, 5, GRN))]), visible=False))
        pl.append(place("mcFirst", d.resting(name + "First", [place(shape=box(size / 2 - 10, size - 7, 20, 4, ACC, r=2))]),
                        visible=False))
    else:
        pl.append(tfield("tf_points", size - 18, size - 18, 16, 11, INK, "", visible=False))
    pl.append(place("mcX", x_mark))
    return d.sym(name, pl)


def slot_mark(d, name, size):
    return d.sym(name, [place(shape=box(0, 0, size, size, WHITE, r=10, stroke=LINE))])


def tick_button(d, name, size=88):
    return d.sym(name, [place(shape=disc(size / 2, size / 2, size / 2, GRN)),
                        place(shape=tick(size / 2, size / 2, size * 0.5, WHITE))])


def stat_card(x, y, w, title, field, text, frm=None, to=None):
    return [place(shape=box(x, y, w, 64, PANEL, r=12, stroke=LINE), frm=frm, to=to),
            label(x, y + 4, w, 14, MUTED, title, frm=frm, to=to),
            tfield(field, x, y + 24, w, 26, ACC, text, frm=frm, to=to)]


def game68():
    d = Doc("g68")
    tile = builder_tile(d, "g68_Tile", 46, True)
    slot = slot_mark(d, "g68_Slot", 46)
    d.resting("aSymbol18_worder_1427", [place(shape=box(0, 0, 400, 64, ACC))])
    d.resting("logo_worder_1409", [tfield(None, 0, 0, 200, 26, WHITE, "WORDER")])
    d.resting("Symbol16_worder_1403", [place(shape=box(0, 0, 392, 84, PANEL, r=16, stroke=LINE))])
    d.resting("Symbol16_worder_1408", [place(shape=box(0, 0, 392, 84, "#f4ecd6", r=16, stroke=LINE))])
    d.resting("Symbol34_worder_1412", [place(shape=box(0, 0, 120, 64, PANEL, r=12, stroke=LINE))])
    d.resting("Symbol62_worder_1415", [])
    d.resting("Symbol10_worder_1420", [tfield("tf_score", 0, 0, 120, 26, ACC, "0")])
    d.resting("Symbol53_worder_1422", [place(shape=disc(0, 0, 6, AMB))])
    found = [place(shape=box(-120, -20, 240, 40, AMB, r=14), frm=76, to=108),
             centred_text(None, -120, -20, 240, 40, 20, INK, "ALREADY FOUND", frm=76, to=108)]
    d.resting("Symbol8_worder_1418", found, frames=109, rests=[1], labels={"found": 76})
    d.sym("Symbol60_worder_1426", [], frames=47)
    d.resting("g68_Extra", [place(shape=star(0, 0, 10 + 3 * f, AMB, a=r2(1 - f / 16)), frm=f, to=f) for f in range(2, 16)],
              frames=16, rests=[1])
    d.resting("g68_Clear", [place(shape=box(0, 0, 120, 48, ACC, r=12), frm=1, to=1),
                            centred_text(None, 0, 0, 120, 48, 16, WHITE, "CLEAR: ON", frm=1, to=1),
                            place(shape=box(0, 0, 120, 48, ACC2, r=12), frm=2, to=2),
                            centred_text(None, 0, 0, 120, 48, 16, WHITE, "CLEAR: OFF", frm=2, to=2)],
              frames=2, rests=[1, 2])
    pl = [place(None, "aSymbol18_worder_1427"),
          place(None, "logo_worder_1409", x=100, y=16),
          btn("btnQuit", exit_cross(d), 8, 8)]
    pl += [place(None, "Symbol34_worder_1412", x=12, y=76), label(12, 80, 120, 14, MUTED, "SCORE"),
           tfield("tf_score", 12, 100, 120, 26, ACC, "0")]
    pl += [place(None, "Symbol34_worder_1412", x=140, y=76), label(140, 80, 120, 14, MUTED, "WORDS"),
           tfield("tf_found", 140, 100, 120, 26, ACC, "0")]
    pl += [place("mcLimit", "Symbol34_worder_1412", x=268, y=76), label(268, 80, 120, 14, MUTED, "TIME"),
           tfield("tf_limit", 268, 100, 120, 26, ACC, "02:01")]
    pl += [place(None, "Symbol16_worder_1403", x=4, y=232)]
    pl += [place("w%d" % (i + 1), slot, x=12 + i * 48, y=251) for i in range(8)]
    pl += [tfield("tf_current", 200, 322, 188, 30, GRN, "", align="right"),
           tfield("tf_current2", 200, 322, 188, 30, GRN, "", align="right", filters=HALO),
           place("mcStart", "Symbol8_worder_1418", x=200, y=170, mouseEnabled=False, mouseChildren=False)]
    pl += [place(None, "Symbol16_worder_1408", x=4, y=360)]
    pl += [place("L%d" % (i + 1), tile, x=12 + i * 48, y=379) for i in range(8)]
    pl += [btn("btnShuffle", d.button("MIX", 120), 12, 470),
           btn("btnErase", d.button("ERASE", 120), 140, 470),
           btn("btnClear", "g68_Clear", 268, 470),
           btn("mcTick", tick_button(d, "g68_Tick"), 156, 550),
           place("mcExtra", "g68_Extra", x=200, y=131, mouseEnabled=False, mouseChildren=False),
           place("words", "words_worder_1417"),
           place(None, "Symbol60_worder_1426")]
    d.sym("game_Worder_1401", pl)
    d.root.append(place("game", "game_Worder_1401", frm=72, to=72))
    d.write("game68.json")


def game5():
    d = Doc("g5")
    tile = builder_tile(d, "g5_Tile", 46, False)
    slot = slot_mark(d, "g5_Slot", 46)
    d.resting("logo_373", [tfield(None, 0, 0, 220, 26, WHITE, "WORD MASTER")])
    d.resting("Symbol34_374", [place(shape=box(0, 0, 400, 64, ACC))])
    d.resting("Symbol16copy_385", [place(shape=box(0, 0, 392, 84, PANEL, r=16, stroke=LINE))])
    d.resting("Symbol2kopie2copy_392", [place(shape=box(0, 0, 392, 164, "#f4ecd6", r=16, stroke=LINE))])
    d.resting("g5_Clock", [place(shape=ring(12, 12, 11, ACC, sw=3)), place(shape=line(3, ACC) + [["moveTo", 12, 12], ["lineTo", 12, 5], ["moveTo", 12, 12], ["lineTo", 17, 14]])])
    d.sym("g5_SubmitBanner", [place(shape=box(-120, -24, 240, 48, GRN, r=14)),
                              centred_text(None, -120, -24, 240, 48, 20, WHITE, "TAP TO SCORE")])
    banner = []
    for n, (a, b) in zip("321", ((2, 24), (25, 48), (49, 74))):
        banner += [place(shape=disc(0, 0, 60, ACC, a=0.92), frm=a, to=b),
                   centred_text(None, -60, -60, 120, 120, 56, WHITE, n, frm=a, to=b)]
    banner += [place(shape=disc(0, 0, 60, GRN, a=0.92), frm=75, to=96),
               centred_text(None, -60, -60, 120, 120, 40, WHITE, "GO!", frm=75, to=96),
               place(shape=box(-120, -20, 240, 40, AMB, r=14), frm=98, to=124),
               centred_text(None, -120, -20, 240, 40, 20, INK, "ALREADY FOUND", frm=98, to=124),
               btn("cc", "g5_SubmitBanner", 0, 0, frm=125, to=125)]
    d.sym("Symbol8_387", banner, frames=125, labels={"found": 98, "press": 125})
    pl = [place(None, "Symbol34_374"), place(None, "logo_373", x=90, y=16), btn("btnExit", exit_cross(d), 8, 8)]
    pl += [place(shape=box(12, 76, 120, 64, PANEL, r=12, stroke=LINE)), label(12, 80, 120, 14, MUTED, "SCORE"),
           tfield("tf_score", 12, 100, 120, 26, ACC, "0")]
    pl += [place(shape=box(140, 76, 120, 64, PANEL, r=12, stroke=LINE)), label(140, 80, 120, 14, MUTED, "WORDS"),
           tfield("tf_found", 140, 100, 120, 26, ACC, "0")]
    pl += [place(shape=box(268, 76, 120, 64, PANEL, r=12, stroke=LINE)), place("tt", "g5_Clock", x=280, y=96),
           label(268, 80, 120, 14, MUTED, "TIME"), tfield("tf_limit", 296, 100, 80, 26, ACC, "90")]
    pl += [place(None, "Symbol16copy_385", x=4, y=200)]
    pl += [place("w%d" % (i + 1), slot, x=12 + i * 48, y=219) for i in range(10)]
    pl += [tfield("tf_current", 200, 288, 188, 30, GRN, "", align="right")]
    pl += [place(None, "Symbol2kopie2copy_392", x=4, y=322)]
    pl += [place("L%d" % (i + 1), tile, x=30 + (i % 5) * 72, y=340 + (i // 5) * 66) for i in range(10)]
    pl += [btn("btnShuffle", d.button("MIX", 120), 12, 516),
           btn("btnErase", d.button("ERASE", 120), 268, 516),
           btn("mcTick", tick_button(d, "g5_Tick"), 156, 500),
           place("mcStart", "Symbol8_387", x=200, y=172),
           place("words", "words_386")]
    d.sym("game5_370", pl)
    d.root.append(place("game5", "game5_370", frm=9, to=9))
    d.write("game5.json")


# ================================================================================================
# Games 9 (WORD FLOOD) and 10 (WORD MANIA)
# ================================================================================================

def dialog_panel(d, name, title, text, buttons, frames, dialog_frame=2, extra=()):
    """A panel resting empty on frame 1, with a veiled dialog card on `dialog_frame`."""
    f = dialog_frame
    pl = [place(shape=box(0, 0, 400, 700, INK, a=0.45), frm=f, to=f),
          place(shape=box(40, 220, 320, 250, PANEL, r=16, stroke=LINE), frm=f, to=f),
          tfield(None, 40, 244, 320, 24, INK, title, frm=f, to=f),
          tfield(None, 60, 282, 280, 17, MUTED, text, bold=False, frm=f, to=f, multiline=True, wordWrap=True, h=46)]
    for i, (bname, sym) in enumerate(buttons):
        pl.append(btn(bname, sym, 56 + (i % 2) * 152, 340 + (i // 2) * 60, frm=f, to=f))
    pl += list(extra)
    return d.sym(name, pl, frames=frames)


def game9():
    d = Doc("g9")
    d.sym("Symbol2copy10_458", [place(shape=box(0, 0, 52, 52, "#efe6cf", r=12))])
    d.resting("Symbol10copy_455", [place(shape=box(0, 0, 400, 64, ACC))])
    d.resting("Symbol8copy2_461", [place(shape=box(0, 0, 392, 292, "#f4ecd6", r=16, stroke=LINE))])
    d.resting("Symbol27_464", [place(shape=box(0, 0, 376, 52, "#2b3a4a", r=14))])
    d.resting("Symbol31copy_473", [tfield(None, 0, 0, 220, 26, WHITE, "WORD FLOOD")])
    d.resting("g9_Background", [place(shape=box(0, 0, 400, 700, BG), frm=f, to=f) for f in (1, 2)] +
              [place(shape=box(0, 0, 400, 700, "#eef3f7"), frm=3, to=3)], frames=3, rests=[1, 2, 3])
    d.resting("g9_Info", [], frames=2, rests=[1, 2])
    d.resting("Symbol3_460", [place(shape=disc(40, 40, 40, light(GRN, 0.6)), frm=1, to=1),
                              place(shape=disc(40, 40, 40, GRN), frm=2, to=2),
                              place(shape=tick(40, 40, 40, WHITE)), place("info", "g9_Info")], frames=2, rests=[1, 2])
    d.resting("g9_Erase", [place(shape=box(0, 0, 100, 48, LINE, r=12), frm=1, to=1),
                           place(shape=box(0, 0, 100, 48, ACC, r=12), frm=2, to=2),
                           centred_text(None, 0, 0, 100, 48, 18, WHITE, "CLEAR")], frames=2, rests=[1, 2])
    d.resting("g9_Pause", [place(shape=box(0, 0, 48, 48, ACC2, r=12)),
                           place(shape=box(15, 13, 6, 22, WHITE) + box(27, 13, 6, 22, WHITE), frm=1, to=1),
                           place(shape=poly([(17, 12), (36, 24), (17, 36)], WHITE), frm=2, to=2)], frames=2, rests=[1, 2])
    dialog_panel(d, "Symbol33_466", "End the game?", "Your score goes to the result screen.",
                 [("btnYes", d.button("YES", 136, fill=GRN)), ("btnNo", d.button("NO", 136)),
                  ("btnMenu", d.button("MENU", 136, fill=ACC2)), ("btnMore", d.button("MORE", 136, fill=ACC2))],
                 frames=2, extra=[place("bc", "g9_Info", frm=2, to=2)])
    pl = [place("bc", "g9_Background"), place(None, "Symbol10copy_455"), place(None, "Symbol31copy_473", x=64, y=16),
          btn("btnExit", exit_cross(d), 8, 8), btn("btnPause", "g9_Pause", 288, 8)]
    pl += [place(shape=box(12, 74, 180, 60, PANEL, r=12, stroke=LINE)), label(12, 78, 180, 14, MUTED, "SCORE"),
           tfield("tf_score", 12, 96, 180, 26, ACC, "0"),
           tfield("tf_points", 200, 88, 188, 28, GRN, ""), tfield("tf_found", 200, 118, 188, 14, MUTED, "", bold=False)]
    pl += [place(None, "Symbol8copy2_461", x=4, y=140)]
    pl += [place(None, "Symbol2copy10_458", x=12 + c * 54, y=152 + r * 54) for r in range(5) for c in range(7)]
    pl += [place(None, "Symbol27_464", x=12, y=444), tfield("tf_word", 24, 452, 260, 28, WHITE, "", align="left"),
           tfield("tf_current", 284, 452, 96, 28, AMB, "", align="right"),
           btn("btnErase", "g9_Erase", 24, 532), btn("btnSubmit", "Symbol3_460", 160, 516),
           place("mcEnd", "Symbol33_466"), place("words", "WordsHolder_459")]
    d.sym("WordsHolder_459", [], cls="LetterWordsHolder")
    d.sym("game9_454", pl)
    d.root.append(place("g9", "game9_454", frm=13, to=13))
    d.write("game9.json")


def game10():
    d = Doc("g10")
    faces = [AMB, "#9ccc3a", "#39b6e0", "#f4f4f4"]
    bc = []
    for i, c in enumerate(faces, 1):
        bc.append(place(shape=box(-32, -32, 64, 64, c, r=12, stroke=dark(c)), frm=i, to=i))
    bc.append(place(shape=box(-32, -32, 64, 64, "#6b7680", r=12, stroke="#4a535b"), frm=5, to=5))
    d.resting("g10_TileFace", bc, frames=5, rests=[1, 2, 3, 4, 5], labels={"dead": 5})
    d.sym("Letter_476", [place("bc", "g10_TileFace"), tfield("tf_letter", -32, -22, 64, 30, INK, ""),
                         tfield("tf_count", 8, 12, 22, 12, INK, "", align="right")])
    d.resting("Symbol2copy11_477", [place("locker", d.resting("g10_Locker", [])), place(shape=box(0, 0, 400, 64, ACC))])
    d.resting("Symbol11copy3_478", [tfield(None, 0, 0, 220, 26, WHITE, "WORD MANIA")])
    d.resting("Symbol8copy3_494", [place(shape=box(0, 0, 392, 376, "#f4ecd6", r=16, stroke=LINE))])
    d.resting("Symbol75_503", [place(shape=box(0, 0, 376, 62, "#2b3a4a", r=14))])
    d.resting("Symbol74_505", [place(shape=ring(12, 12, 11, ACC, sw=3)), place(shape=line(3, ACC) + [["moveTo", 12, 12], ["lineTo", 12, 5], ["moveTo", 12, 12], ["lineTo", 17, 14]])])
    d.resting("g10_Info", [place(shape=box(-36, -12, 72, 22, RED, r=8), frm=2, to=2),
                           centred_text(None, -36, -12, 72, 22, 12, WHITE, "FOUND", frm=2, to=2)],
              frames=2, rests=[1, 2])
    d.sym("Symbol3copy_492", [place(shape=disc(36, 36, 36, light(GRN, 0.6)), frm=1, to=1),
                              place(shape=disc(36, 36, 36, GRN), frm=2, to=2),
                              place(shape=tick(36, 36, 36, WHITE)), place("info", "g10_Info", x=36, y=70)], frames=2)
    d.sym("g10_Refresh", [place(shape=box(0, 0, 72, 48, ACC, r=12)),
                          tfield(None, 0, 4, 72, 14, WHITE, "NEW"), tfield("tf_count", 0, 22, 72, 18, AMB, "2X")])
    banner = [place(shape=box(40, 260, 320, 120, ACC, r=18), frm=2, to=70),
              tfield("tf_level", 40, 278, 320, 32, WHITE, "", frm=2, to=70),
              tfield("tf_limit", 40, 326, 320, 20, AMB, "", frm=2, to=70)]
    d.sym("Symbol27copy_496", banner, frames=70)
    pause = [place(shape=box(0, 0, 400, 700, INK, a=0.6), frm=3, to=3),
             place(shape=box(40, 258, 320, 126, INK, r=18), frm=3, to=3),  # hides a level banner under it
             tfield(None, 0, 300, 400, 36, WHITE, "PAUSED", frm=3, to=3),
             tfield(None, 0, 350, 400, 18, WHITE, "Tap anywhere to go on.", bold=False, frm=3, to=3)]
    dialog_panel(d, "Symbol33copy_497", "End the game?", "Your score goes to the result screen.",
                 [("btnYes", d.button("YES", 136, fill=GRN)), ("btnNo", d.button("NO", 136)),
                  ("btnMenu", d.button("MENU", 136, fill=ACC2))], frames=3, extra=pause)
    d.resting("g10_Pause", [place(shape=box(0, 0, 48, 48, ACC2, r=12)),
                            place(shape=box(15, 13, 6, 22, WHITE) + box(27, 13, 6, 22, WHITE))])
    ui = dict(frm=1, to=3)
    pl = [place(None, "Symbol2copy11_477", **ui), place(None, "Symbol11copy3_478", x=64, y=16, **ui),
          btn("btnExit", exit_cross(d), 8, 8, **ui), btn("btnPause", "g10_Pause", 288, 8, **ui)]
    pl += [place(shape=box(12, 72, 120, 56, PANEL, r=12, stroke=LINE), **ui), label(12, 74, 120, 13, MUTED, "SCORE", **ui),
           tfield("tf_score", 12, 92, 120, 24, ACC, "0", **ui),
           place(shape=box(140, 72, 120, 56, PANEL, r=12, stroke=LINE), **ui),
           tfield("tf_level", 140, 78, 120, 16, MUTED, "LEVEL: 1", **ui), tfield("tf_count", 140, 100, 120, 16, MUTED, "WORDS: 0", **ui),
           place(shape=box(268, 72, 120, 56, PANEL, r=12, stroke=LINE), **ui), place("tt", "Symbol74_505", x=278, y=88, **ui),
           tfield("tf_time", 300, 88, 80, 26, ACC, "120", **ui)]
    pl += [place(None, "Symbol75_503", x=12, y=136, **ui), tfield("tf_word", 22, 144, 250, 32, WHITE, "", align="left", **ui),
           tfield("tf_current", 270, 144, 110, 32, AMB, "", align="right", **ui),
           tfield("tf_combo", 12, 200, 376, 18, RED, "", **ui)]
    pl += [place(None, "Symbol8copy3_494", x=4, y=222, **ui)]
    pl += [place(None, "Letter_476", x=60 + c * 70, y=262 + r * 70, scaleX=0.899, scaleY=0.899, frm=2, to=2)
           for r in range(5) for c in range(5)]
    pl += [btn("btnBack", d.button("BACK", 84), 8, 616, **ui), btn("btnBack2", d.button("CLEAR", 84), 96, 616, **ui),
           btn("btnSubmit", "Symbol3copy_492", 184, 604, **ui), btn("btnRefresh", "g10_Refresh", 262, 616, **ui),
           btn("btnEnd", d.button("END", 56, fill=RED), 338, 616, **ui),
           place("mcLevel", "Symbol27copy_496", mouseEnabled=False, mouseChildren=False, **ui),
           place("mcEnd", "Symbol33copy_497", **ui), place("words", "WordsHoldercopy_483", **ui),
           place(None, "ExitMenuRelay", frm=4, to=4)]
    d.sym("WordsHoldercopy_483", [], cls="LetterWordsHolder")
    d.sym("g10_475", pl, frames=4, labels={"level": 2, "next": 3, "exit": 4})
    d.root.append(place("game", "g10_475", frm=14, to=14))
    d.write("game10.json")


# ================================================================================================
# Game 52: WORD TOWER
# ================================================================================================

def game52():
    d = Doc("g52")
    faces = ["#e0584a", "#3a86c8", "#4caf64", "#f2b134"]
    d.resting("g52_BoxFace", [place(shape=box(-22, -22, 44, 44, c, r=10, stroke=dark(c)), frm=i, to=i)
                              for i, c in enumerate(faces, 1)], frames=4, rests=[1, 2, 3, 4])
    d.sym("g52_Box", [place("bc", "g52_BoxFace"), tfield("tf_letter", -22, -16, 44, 24, WHITE, ""),
                      tfield("tf_point", 2, 8, 18, 11, WHITE, "", align="right"),
                      tfield("tf_combo", -20, -21, 26, 11, WHITE, "", align="left")])
    d.resting("g52_Info", [tfield(None, -150, 26, 300, 16, GRN, "TAP THE WORD TO SCORE IT")])
    word = [place(shape=box(-194, -26, 388, 52, WHITE), alpha=0), tfield("tf_word", -150, -60, 300, 16, MUTED, "", visible=False),
            place("info", "g52_Info", visible=False)]
    word += [place("c%d" % n, "g52_Box", x=(n - 1) * 48 + 24, y=0.35, visible=False) for n in range(1, 10)]
    d.sym("g52_Word", word)
    d.resting("_53_Symbol6_1080", [place(shape=box(0, 0, 400, 700, BG))])
    d.resting("_53_Symbol2_1083", [place(shape=box(0, 0, 400, 52, ACC))])
    d.resting("_53_Symbol40_1087", [place(shape=box(0, 0, 72, 44, ACC, r=12), frm=1, to=1),
                                    centred_text(None, 0, 0, 72, 44, 14, WHITE, "POINTS", frm=1, to=1),
                                    place(shape=box(0, 0, 72, 44, ACC2, r=12), frm=2, to=2),
                                    centred_text(None, 0, 0, 72, 44, 14, WHITE, "NO PTS", frm=2, to=2)],
              frames=2, rests=[1, 2])
    d.resting("btnSaveTower_1121", [place(shape=box(0, 0, 72, 44, GRN, r=12)), centred_text(None, 0, 0, 72, 44, 16, WHITE, "SAVE")])
    d.resting("_53_Symbol1kopie2_1089", [place(shape=box(0, 0, 400, 700, BG, a=r2(1 - (f - 2) / 18)), frm=f, to=f)
                                         for f in range(2, 20)], frames=20, rests=[1, 20], labels={"fade": 2})
    d.resting("_53_Symbol58kopie_1111", [place(shape=box(0, 0, 120, 36, AMB, r=14), frm=2, to=30),
                                         tfield("tf_score", 0, 4, 120, 24, INK, "")], frames=30, rests=[1])
    d.resting("_53_Symbol71_1122", [place(shape=box(0, 0, 388, 540, "#f4ecd6", r=16, stroke=LINE))], frames=2, rests=[1, 2])
    banner = []
    for (a, b, text, fill) in ((2, 32, "TOWER CLEARED! +500", GRN), (33, 58, "NEW LETTERS", ACC), (59, 82, "WELL DONE", AMB)):
        banner += [place(shape=box(-150, -30, 300, 60, fill, r=16), frm=a, to=b),
                   centred_text(None, -150, -30, 300, 60, 22, WHITE, text, frm=a, to=b)]
    banner.append(place("cc", d.resting("g52_BannerMark", [])))
    d.sym("_53_Symbol146_1093", banner, frames=82, labels={"complete": 2, "new": 33, "bonus": 59})
    d.sym("_53_Symbol1_1075", [], cls="LetterWordsHolder")
    d.sym("g52_Mix", [place(shape=box(0, 0, 72, 44, ACC, r=12)), tfield(None, 0, 2, 72, 16, WHITE, "MIX"),
                      tfield("tf_skip", 0, 22, 72, 14, AMB, "SKIPS 3")])
    d.sym("g52_Help", [place(shape=box(-170, -150, 340, 300, PANEL, r=16, stroke=LINE)),
                       tfield(None, -170, -134, 340, 22, ACC, "HOW TO PLAY"),
                       tfield(None, -150, -96, 300, 17, INK,
                              "Tap letters on top of the tower to spell a word, then tap the word to score it. "
                              "Letters of the first letter's colour multiply the points and get new letters; "
                              "other words take their tiles away and open the tiles below.",
                              bold=False, align="left", multiline=True, wordWrap=True, h=190),
                       tfield(None, -170, 112, 340, 15, MUTED, "Tap to close", bold=False)])
    d.sym("WORDTOWER_savedialog_1123", [
        place(shape=box(0, 0, 400, 700, INK, a=0.45)),
        place(shape=box(40, 230, 320, 210, PANEL, r=16, stroke=LINE)),
        tfield(None, 40, 252, 320, 24, INK, "Saved tower"),
        tfield(None, 60, 290, 280, 17, MUTED, "Go on with your saved tower or start a new one?", bold=False,
               multiline=True, wordWrap=True, h=46),
        btn("btn1", d.button("CONTINUE", 132, fill=GRN, size=16), 60, 360),
        btn("btn2", d.button("NEW GAME", 132, size=16), 208, 360)])
    pl = [place("bc", "_53_Symbol6_1080"), place(None, "_53_Symbol2_1083"), btn("btnExit", exit_cross(d), 4, 2),
          label(60, 4, 100, 12, WHITE, "SCORE", align="left"), tfield("tf_total", 60, 18, 120, 24, WHITE, "0", align="left"),
          place("mcCurrent", "_53_Symbol58kopie_1111", x=200, y=8, mouseEnabled=False, mouseChildren=False)]
    pl += [btn("btnHide", "_53_Symbol40_1087", 12, 56), btn("btnMix", "g52_Mix", 88, 56),
           btn("btnHelp", d.button("?", 72, fill=ACC2, size=22), 164, 56), btn("btnSave", "btnSaveTower_1121", 240, 56),
           btn("btnSubmit", d.button("END", 72, fill=RED, size=16), 316, 56)]
    pl += [place("mcWord", "g52_Word", x=200, y=126), tfield("tf_score", 300, 98, 92, 20, GRN, "", align="right")]
    pl += [place(None, "_53_Symbol71_1122", x=6, y=158), place("holder", "_53_Symbol1_1075", x=12, y=164)]
    pl += [place("mcCombo", "_53_Symbol146_1093", x=200, y=420),
           place("efekt", "_53_Symbol1kopie2_1089", mouseEnabled=False, mouseChildren=False),
           place("howto", "g52_Help", x=200, y=-808), place("dialogSave", "WORDTOWER_savedialog_1123")]
    d.sym("_53_game_53_1073", pl)
    d.root.append(place("game", "_53_game_53_1073", frm=56, to=56))
    d.write("game52.json")


# ================================================================================================
# Games 94 and 95: WORDS & CARDS
# ================================================================================================

def game94():
    d = Doc("g94")
    d.resting("efektwad_1813", [])
    d.resting("Symbol17wad_1821", [place(shape=box(0, 0, 120, 56, PANEL, r=12, stroke=LINE)),
                                   tfield("tf_limit", 0, 4, 120, 13, MUTED, "TIME"), tfield("tf", 0, 20, 120, 26, ACC, "02:30")])
    d.resting("Symbol12_wad_1807", [place(shape=disc(22, 22, 20, c, stroke=dark(c)), frm=i, to=i)
                                    for i, c in enumerate(["#eea39b", "#93bce1", "#9dd3aa", "#f8d48f"], 1)] +
              [place("bc", d.resting("g94_BadgeHigh", [], frames=2, rests=[1, 2]))], frames=4, rests=[1, 2, 3, 4])
    d.resting("Symbol1_wad_1806", [place("bc", "Symbol12_wad_1807")])
    d.resting("Symbol9wad_1814", [place("card", d.resting("g94_BackLayer", []))])
    d.resting("Symbol19sss_1832", [place(shape=box(0, 0, 400, 56, ACC))])
    d.resting("Symbol22wad_1808", [place(shape=box(0, 0, 376, 40, "#2b3a4a", r=12))])
    d.resting("Symbol23wad_1811", [place(shape=box(0, 0, 392, 472, "#f4ecd6", r=16, stroke=LINE))])
    d.resting("Symbol26_wad_1840", [tfield(None, 0, 0, 240, 24, WHITE, "WORDS & CARDS")])
    d.resting("Symbol41wad_1817", [place(shape=box(0, 0, 320, 200, PANEL, r=16, stroke=LINE))])
    d.sym("g94_Barva", [place("bc", "Symbol1_wad_1806"), tfield("tf", 0, 44, 44, 16, RED, "")])
    d.sym("g94_Column", [place("b1", "LetterStack")])
    d.sym("g94_Joker", [place(shape=box(0, 0, 96, 48, AMB, r=12)), tfield(None, 0, 4, 96, 14, INK, "JOKER"),
                        tfield("tf", 0, 22, 96, 20, INK, "2X")])
    intro = [place(shape=box(60, 240, 280, 120, ACC, r=18), frm=2, to=52),
             tfield(None, 60, 262, 280, 28, WHITE, "WORDS & CARDS", frm=2, to=52),
             tfield(None, 60, 306, 280, 18, AMB, "Clear two columns!", bold=False, frm=2, to=52)]
    d.sym("Symbol20sss_1797", intro, frames=53)
    d.sym("g94_PauseDialog", [
        place(shape=box(0, 0, 400, 700, INK, a=0.45)), place(None, "Symbol41wad_1817", x=40, y=220),
        tfield(None, 40, 240, 320, 24, INK, "PAUSED"),
        btn("btnContinue", d.button("CONTINUE", 136, fill=GRN, size=16), 56, 290),
        btn("btnEnd", d.button("END GAME", 136, fill=RED, size=16), 208, 290),
        btn("btnExit", d.button("MENU", 136, fill=ACC2, size=16), 132, 350)])
    d.resting("g94_NextButton", [place(shape=box(0, 0, 136, 48, GRN, r=12))] +
              [centred_text(None, 0, 0, 136, 48, 16, WHITE, t, frm=i, to=i) for i, t in enumerate(["NEXT LEVEL", "AGAIN", "START"], 1)],
              frames=3, rests=[1, 2, 3])
    saved = [place(shape=box(0, 0, 120, 28, GRN, r=10), frm=2, to=40), centred_text(None, 0, 0, 120, 28, 14, WHITE, "GAME SAVED", frm=2, to=40)]
    d.resting("g94_Saved", saved, frames=40, rests=[1, 40])
    d.sym("Symbol57_wad_1831", [
        # The card stretched to hold the menu button too (200 px high as drawn, 260 here).
        place(shape=box(0, 0, 400, 700, INK, a=0.45)), place("bc", "Symbol41wad_1817", x=40, y=200, scaleY=1.3),
        tfield("tf_level", 40, 214, 320, 24, ACC, "LEVEL 1"), tfield("tf2", 40, 246, 320, 15, MUTED, "YOUR SCORE", bold=False),
        tfield("tf_score", 40, 264, 320, 30, INK, "0"), place("mcSaved", "g94_Saved", x=140, y=300),
        btn("btnNext", "g94_NextButton", 56, 340), btn("btnSubmit", d.button("SUBMIT", 136, size=16), 208, 340),
        btn("btnExit", d.button("MENU", 136, fill=ACC2, size=16), 132, 404),
        place("btnShop", d.resting("g94_Shop", []), visible=False)])
    d.sym("WordsHolder_wad_1830", [])
    start = dict(frm=1, to=1)
    play = dict(frm=2, to=2)
    pl = [place(None, "Symbol19sss_1832"), place(None, "Symbol26_wad_1840", x=80, y=16)]
    pl += [btn("btnQuit", exit_cross(d), 4, 4, **start),
           tfield(None, 40, 180, 320, 22, INK, "Build words from the cards on top of the columns.", bold=False,
                  multiline=True, wordWrap=True, h=60, **start),
           btn("btnLoad", d.button("CONTINUE", 160, fill=GRN), 120, 300, **start),
           btn("btnNew", d.button("NEW GAME", 160), 120, 364, **start),
           place("ccc", "Symbol20sss_1797", **start)]
    pl += [btn("btnExit", exit_cross(d), 4, 4, **play),
           place(shape=box(12, 60, 120, 56, PANEL, r=12, stroke=LINE), **play), label(12, 64, 120, 13, MUTED, "SCORE", **play),
           tfield("tf_score", 12, 80, 120, 26, ACC, "0", **play),
           place("mcLimit", "Symbol17wad_1821", x=140, y=60, **play),
           place("barva", "g94_Barva", x=300, y=62, **play),
           place(None, "Symbol22wad_1808", x=12, y=122, **play),
           tfield("tf", 20, 126, 240, 30, WHITE, "", align="left", **play),
           tfield("tf_current", 170, 128, 210, 26, AMB, "", align="right", **play),
           place(None, "Symbol23wad_1811", x=4, y=164, **play)]
    pl += [place("h%d" % i, "g94_Column", x=10 + (i - 1) * 48, y=168, **play) for i in range(1, 9)]
    pl += [btn("btnErase", d.button("CLEAR", 96), 12, 644, **play),
           btn("mcSubmit", tick_button(d, "g94_Tick", 56), 172, 638, **play),
           btn("btnNew", "g94_Joker", 292, 644, **play),
           place("mcDone", "Symbol57_wad_1831", **play),
           place("mcDialog", "g94_PauseDialog", frm=1, to=2),
           place("words", "WordsHolder_wad_1830")]
    d.sym("Symbol11_wad_1796", pl, frames=3, labels={"game": 2, "next": 3})
    d.root.append(place("game", "Symbol11_wad_1796", frm=98, to=98))
    d.root.append(place("game", "Symbol11_wad_1796", frm=99, to=99))
    d.write("game94.json")


if __name__ == "__main__":
    game94()
    game52()
    game9()
    game10()
    game43()
    game68()
    game5()
