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
        lines = ['{', '  "symbols": {']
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


if __name__ == "__main__":
    game43()
