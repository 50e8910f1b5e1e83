#!/usr/bin/env python3
# Writes document/clips.json: the linkage clips the games create by name and the shared stage clips.
import json, os, sys
sys.path.insert(0, os.path.dirname(__file__))
from art import *
from classes import LINKAGE, STOP1, STOP_LAST, LOOP35, SPECIAL, STAGE_CHILDREN, RESTING_LINKAGE, rests

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "clips.json")
S = {}


def sym(name, frames=1, placements=(), labels=None, cls=None, stops=None):
    if name in S:
        raise SystemExit("twice: " + name)
    d = {"frames": frames}
    if labels:
        d["labels"] = labels
    if cls:
        d["class"] = cls
    if stops:
        d["rests"] = stops
    d["placements"] = list(placements)
    S[name] = d
    return name


def look(name, frames):
    """A LookClip symbol whose frame k shows frames[k-1] (a list of placements, or a shape, or None)."""
    pl = []
    for k, f in enumerate(frames, 1):
        if f is None:
            continue
        items = f if isinstance(f, list) and f and isinstance(f[0], dict) else [place(shape=f)]
        for p in items:
            p = dict(p)
            if "from" not in p:
                p = {**({"name": p["name"]} if "name" in p else {}), "from": k, "to": k,
                     **{kk: vv for kk, vv in p.items() if kk != "name"}}
            pl.append(p)
    return sym(name, len(frames), pl, cls="LookClip")


def still(name, shape_ops, placements=()):
    return sym(name, 1, [place(shape=shape_ops)] + list(placements))


EMPTY = sym("lk_Empty", 1, [])


def hit(w, h, x=0, y=0):
    """An invisible area that gives a tile its full size and takes presses everywhere on it."""
    return place(shape=box(x, y, w, h, WHITE, a=0))


# ================================================================================================
# Shared looks
# ================================================================================================

def face(w, h, colour, r=8, centred=False, gloss=True):
    """A coloured tile face with a darker rim and a soft top light."""
    x0, y0 = (-w / 2, -h / 2) if centred else (0, 0)
    o = box(x0, y0, w, h, colour, r=r, stroke=dark(colour), sw=2)
    if gloss:
        o += box(x0 + 4, y0 + 4, w - 8, h * 0.38, WHITE, a=0.18, r=max(1, r - 3))
    return o


# Centred colour faces used by blocks that turn or fade about their centre.
for k, c in enumerate(GAME[:4], 1):
    still(f"lk_Face54_{k}", face(54, 54, c, r=9, centred=True))
    still(f"lk_Face60_{k}", face(60, 60, c, r=9, centred=True))

# A marker that is never seen: the swap-and-match engine only fades it in and plays it, and the pieces show a
# selection through their filters (the marker is placed hidden, as its own clip hides itself).
still("lk_Terc", ring(16, 16, 16, WHITE, 3))

# Generic two-state marks.
look("lk_Ring54", [None, box(0, 0, 54, 54, WHITE, a=0, r=9, stroke=WHITE, sw=4) + box(5, 5, 44, 44, WHITE, a=0, r=6, stroke=AMB, sw=2)])
look("lk_StarBadge", [None, star(10, 10, 10, AMB, stroke=dark(AMB), sw=1.5)])


# ================================================================================================
# Linkage clips
# ================================================================================================

# ---- Balloon: drawn for a play sprite flipped upside down, so local +y is up on the screen ----------
def balloon_ops(fill, rim):
    o = ellipse(-23, -26, 46, 56, fill, stroke=rim, sw=2)
    o += poly([(0, -25), (-5, -32), (5, -32)], rim)
    o += line(1.5, rim) + [["moveTo", 0, -32], ["curveTo", 3, -34, 0, -36]] + noline()
    o += ellipse(-15, 8, 9, 14, WHITE, a=0.45)
    return o


for k in range(3):
    still(f"lk_BalloonBody{k + 1}", balloon_ops(GAME[k], dark(GAME[k])))
sym("Balloon", 3, [
    place(shape=balloon_ops(AMB, dark(AMB, 0.6)) + star(0, 16, 7, WHITE, a=0.8)),
    *[place("bc", f"lk_BalloonBody{k}", frm=k, to=k) for k in (1, 2, 3)],
    # Upright on the screen once the play sprite flips it.
    tfield("tf_extra", -24, 11, 48, 16, INK, scaleY=-1, h=22),
])

# ---- Block, Block38 ------------------------------------------------------------------------------------
look("lk_Block_bc", [face(56, 56, ACC2, r=10, centred=True)] + [face(56, 56, c, r=10, centred=True) for c in GAME[:3]])


def block_placements():
    return [hit(56, 56), place("bc", "lk_Block_bc", x=28, y=28),
            centred_text("tf_nr", 0, 0, 56, 52, 28, WHITE),
            tfield("tf_count", 30, 36, 24, 13, WHITE, align="right", h=18)]


sym("Block", 1, block_placements())
sym("Block38", 1, block_placements())

# ---- BlockCrushMath, BlockPuzzle, BlockTwo --------------------------------------------------------------
sym("BlockCrushMath", 4, [
    hit(54, 54),
    *[place("bc", f"lk_Face54_{k}", frm=k, to=k, x=27, y=27) for k in range(1, 5)],
    *[place("cc", f"lk_Gloss54_{k}", frm=k, to=k) for k in range(1, 5)],
    place("ring", "lk_Ring54"),
    centred_text("tf_letter", 0, 0, 54, 54, 24, WHITE),
])
for k, c in enumerate(GAME[:4], 1):
    still(f"lk_Gloss54_{k}", box(6, 30, 42, 18, light(c, 0.35), a=0.55, r=6))
sym("BlockPuzzle", 4, [
    hit(54, 54),
    *[place("bc", f"lk_Face54_{k}", frm=k, to=k, x=27, y=27) for k in range(1, 5)],
    place("cc", "lk_PuzzleGloss"),
    centred_text("tf_letter", 0, 0, 54, 54, 28, WHITE),
])
still("lk_PuzzleGloss", box(4, 4, 46, 16, WHITE, a=0.16, r=6))
still("lk_TwoFace", box(3, 3, 58, 58, light(ACC2, 0.55), r=10))
still("lk_TwoGloss", box(8, 8, 48, 18, WHITE, a=0.35, r=6))
look("lk_TwoRing", [frame_only(1, 1, 62, 62, ACC, 2, r=12), frame_only(0, 0, 64, 64, AMB, 5, r=13)])
sym("BlockTwo", 1, [
    place(shape=box(0, 0, 64, 64, PANEL, r=12)),
    place("bc", "lk_TwoFace"), place("cc", "lk_TwoGloss"), place("ring", "lk_TwoRing"),
    centred_text("tf_letter", 0, 0, 64, 64, 28, INK),
])

# ---- Diamond mine ----------------------------------------------------------------------------------------
DM = ["#a86f3c", "#8a8f98", "#d9a441"]


def dm_block(c, k):
    o = box(0, 0, 32, 32, c, r=4, stroke=dark(c, 0.7), sw=1.5)
    if k == 1:
        o += disc(9, 10, 2.5, dark(c, 0.75)) + disc(22, 19, 3, dark(c, 0.75)) + disc(12, 24, 2, light(c, 0.3))
    elif k == 2:
        o += line(1.5, dark(c, 0.7)) + [["moveTo", 8, 6], ["lineTo", 14, 15], ["lineTo", 11, 24],
                                        ["moveTo", 14, 15], ["lineTo", 24, 18]] + noline()
    else:
        o += box(6, 7, 6, 6, light(c, 0.35), r=1) + box(19, 18, 7, 6, dark(c, 0.8), r=1)
    o += box(3, 3, 26, 6, WHITE, a=0.16, r=2)
    return o


for k, c in enumerate(DM, 1):
    still(f"lk_DM_kind{k}", dm_block(c, k))
    still(f"lk_DM_chunk{k}", box(-6, -6, 12, 12, c, r=2, stroke=dark(c, 0.7), sw=1.5))
still("lk_DM_blank", box(0, 0, 32, 32, "#4a3526") + frame_only(0, 0, 32, 32, "#3a291d", 1))
GEM = [(16, 7), (25, 13), (16, 26), (7, 13)]
still("lk_DM_diamond", poly(GEM, "#5fd3f3", stroke="#2a8fb0", sw=1.5) + poly([(16, 7), (20, 13), (16, 26), (12, 13)], WHITE, a=0.35))
still("lk_DM_sparkle", star(0, 0, 12, "#bff1ff", ri=3, n=4) + disc(0, 0, 3, WHITE))
sym("Block_DM", 5, [
    *[place("bc", f"lk_DM_kind{k}", frm=k, to=k) for k in (1, 2, 3)],
    place("bc", "lk_DM_blank", frm=4, to=5),
    place("diamond", "lk_Empty", frm=1, to=4),
    place("diamond", "lk_DM_diamond", frm=5, to=5),
], labels={"blank": 4, "bonus": 5})
sym("BlockExplode_DM", 7, [
    *[place("bc", f"lk_DM_chunk{k}", frm=k, to=k) for k in (1, 2, 3)],
    *[place("bc", f"lk_DM_chunk{k - 3}", frm=k, to=k) for k in (4, 5, 6)],
    place("bc", "lk_Empty", frm=7, to=7),
    place("diamond", "lk_Empty", frm=1, to=6),
    place("diamond", "lk_DM_sparkle", frm=7, to=7),
])


def banner(name, text, colour, w=340, h=84, size=28):
    """A message banner centred on its origin."""
    return sym(name, 1, [place(shape=box(-w / 2, -h / 2, w, h, colour, r=18, stroke=WHITE, sw=4)),
                         centred_text(None, -w / 2, -h / 2, w, h, size, WHITE, text)])


def pop(name_sym, frm, to, x, y, fade=0, scales=(0.5, 0.8, 1.08), fade_to=0.2):
    """Placements that show a symbol popping in at frm and holding until to (fading over the last frames)."""
    out = []
    f = frm
    for s in scales:
        if f > to:
            break
        out.append(place(None, name_sym, frm=f, to=f, x=x, y=y, scaleX=s, scaleY=s))
        f += 1
    hold_to = to - fade
    if f <= hold_to:
        out.append(place(None, name_sym, frm=f, to=hold_to, x=x, y=y))
    for i in range(fade):
        fr = hold_to + 1 + i
        a = 1 - (1 - fade_to) * (i + 1) / fade
        out.append(place(None, name_sym, frm=fr, to=fr, x=x, y=y, alpha=round(a, 2)))
    return out


banner("lk_DM_msgComplete", "TARGET REACHED!", GRN)
banner("lk_DM_msgGame", "ALL LEVELS DONE!", ACC)
banner("lk_DM_msgNoMoves", "NO MORE MOVES", RED)
banner("lk_DM_msgNoDigs", "NO DIGS LEFT", RED)
banner("lk_DM_msgCleared", "LEVEL CLEARED!", GRN)
# The overlay rests empty on 71. "nodigs" and "nomovescomplete" hold on 72 and 73; the other messages show for
# about a second and a half and run on through the empty frames back to the rest.
sym("Efekt2_DM", 253, [
    place(None, "lk_DM_msgNoDigs", frm=72, to=72, x=208, y=350),
    place(None, "lk_DM_msgCleared", frm=73, to=73, x=208, y=350),
    *pop("lk_DM_msgComplete", 74, 133, 208, 350, fade=10),
    *pop("lk_DM_msgGame", 134, 193, 208, 350, fade=10),
    *pop("lk_DM_msgNoMoves", 194, 253, 208, 350, fade=10),
], labels={"nodigs": 72, "nomovescomplete": 73, "complete": 74, "gameComplete": 134, "nomoves": 194})
sym("scoreLetter_DM", 1, [tfield("tf_letter", -50, -15, 100, 22, INK, filters=HALO)])

# ---- Jungle leftovers and unused stars -----------------------------------------------------------------
JUNGLE = ["#4caf64", "#f2c14e", "#a0693a", "#8e5cc4", "#e0584a"]
sym("BlockJungle", 1, [place(shape=face(53, 53, "#3f7f3a", r=6) + star(26.5, 26.5, 12, "#8fd19e", n=6))])
look("lk_BoxHead", [face(53, 53, "#b98a4e", r=4) + box(10, 22, 33, 6, dark("#b98a4e"), r=2),
                    face(53, 53, "#b98a4e", r=4) + box(10, 22, 33, 6, AMB, r=2)])
sym("BoxHeadJungle", 2, [place(None, "lk_BoxHead")])
sym("star", 1, [place(shape=star(0, 0, 15, AMB, stroke=dark(AMB), sw=1.5))])
sym("starJungle", 1, [place(shape=star(0, 0, 15, "#8fd19e", stroke=GRN, sw=1.5))])
still("lk_Trefa", disc(0, 0, 10, WHITE, a=0))
sym("hvezdaE", 2, [place(shape=star(0, 0, 16, AMB, stroke=dark(AMB), sw=1.5), frm=1, to=1),
                   place(shape=star(0, 0, 18, "#ffd66b", stroke=dark(AMB), sw=1.5), frm=2, to=2),
                   place("trefa", "lk_Trefa")])
still("lk_Burst", star(0, 0, 30, "#f7a33c", ri=14, n=8) + star(0, 0, 17, "#ffe07a", ri=8, n=8))
sym("mcExplosion", 12, [place(None, "lk_Burst", frm=f, to=f, scaleX=0.2 + 0.1 * f, scaleY=0.2 + 0.1 * f,
                              alpha=1 if f <= 9 else round(1 - (f - 9) * 0.3, 2)) for f in range(1, 13)])

# ---- CardPexeso ------------------------------------------------------------------------------------------
CARD_W, CARD_H = 55, 75


def picture(k):
    """Picture k (0..20): seven shapes in three colours."""
    shape_i, colour = k // 3, [GAME[0], GAME[1], GAME[2]][k % 3]
    cx, cy = CARD_W / 2, CARD_H / 2
    rim = dark(colour)
    if shape_i == 0:
        return disc(cx, cy, 17, colour, stroke=rim)
    if shape_i == 1:
        return box(cx - 16, cy - 16, 32, 32, colour, r=3, stroke=rim)
    if shape_i == 2:
        return poly([(cx, cy - 19), (cx + 19, cy + 15), (cx - 19, cy + 15)], colour, stroke=rim)
    if shape_i == 3:
        return star(cx, cy, 20, colour, stroke=rim)
    if shape_i == 4:
        return heart(cx - 19, cy - 19, 38, colour, stroke=rim)
    if shape_i == 5:
        return poly([(cx, cy - 21), (cx + 16, cy), (cx, cy + 21), (cx - 16, cy)], colour, stroke=rim)
    return poly([(cx - 6, cy - 18), (cx + 6, cy - 18), (cx + 6, cy - 6), (cx + 18, cy - 6), (cx + 18, cy + 6),
                 (cx + 6, cy + 6), (cx + 6, cy + 18), (cx - 6, cy + 18), (cx - 6, cy + 6), (cx - 18, cy + 6),
                 (cx - 18, cy - 6), (cx - 6, cy - 6)], colour, stroke=rim)


def card_back():
    o = box(0, 0, CARD_W, CARD_H, ACC, r=7)
    o += lattice(0, 0, CARD_W, CARD_H, 12, ACC2)
    o += frame_only(0, 0, CARD_W, CARD_H, WHITE, 3, r=7)
    return o


look("lk_CardFound", [frame_only(0, 0, CARD_W, CARD_H, LINE, 2, r=7),
                      frame_only(0, 0, CARD_W, CARD_H, GRN, 4, r=7) + disc(45, 10, 8, GRN) + tick(45, 10, 10, WHITE, 2.5)])
sym("lk_CardFrame", 1, [place("bc", "lk_CardFound")])
sym("CardPexeso", 22, [
    place(shape=card_back(), frm=1, to=1),
    *[place(shape=box(0, 0, CARD_W, CARD_H, PANEL, r=7) + picture(k - 2), frm=k, to=k) for k in range(2, 23)],
    place("bc", "lk_CardFrame"),
])

# ---- Climbing game -----------------------------------------------------------------------------------------
FUR, FUR_RIM, EAR = "#f1ede4", "#8a8173", "#f4b6c2"


def rabbit(jump):
    o = []
    if jump:
        # Stretched upwards, paws raised.
        o += ellipse(-13, -62, 10, 30, FUR, stroke=FUR_RIM) + ellipse(3, -62, 10, 30, FUR, stroke=FUR_RIM)
        o += ellipse(-10, -56, 4, 20, EAR) + ellipse(6, -56, 4, 20, EAR)
        o += disc(0, -26, 15, FUR, stroke=FUR_RIM)
        o += ellipse(-14, -12, 28, 40, FUR, stroke=FUR_RIM)
        o += ellipse(-22, -30, 8, 20, FUR, stroke=FUR_RIM) + ellipse(14, -30, 8, 20, FUR, stroke=FUR_RIM)
        o += ellipse(-12, 26, 9, 16, FUR, stroke=FUR_RIM) + ellipse(3, 26, 9, 16, FUR, stroke=FUR_RIM)
        o += disc(-5, -28, 2.5, INK) + disc(5, -28, 2.5, INK) + disc(0, -21, 2.5, "#e07a8a")
    else:
        o += ellipse(-13, -60, 10, 30, FUR, stroke=FUR_RIM) + ellipse(3, -60, 10, 30, FUR, stroke=FUR_RIM)
        o += ellipse(-10, -54, 4, 20, EAR) + ellipse(6, -54, 4, 20, EAR)
        o += ellipse(-18, -6, 36, 42, FUR, stroke=FUR_RIM)
        o += disc(0, -18, 16, FUR, stroke=FUR_RIM)
        o += ellipse(-20, 30, 16, 9, FUR, stroke=FUR_RIM) + ellipse(4, 30, 16, 9, FUR, stroke=FUR_RIM)
        o += disc(-6, -20, 2.5, INK) + disc(6, -20, 2.5, INK) + disc(0, -13, 2.5, "#e07a8a")
    return o


look("lk_Rabbit", [rabbit(False), rabbit(True)])
S["lk_Rabbit"]["labels"] = {"bigjump": 2}
sym("Char", 1, [place("hero", "lk_Rabbit", scaleX=0.7, scaleY=0.7)])

ROCKS = [("#8d9299", "#6d7279", None), ("#a0785a", "#7d5b42", None), ("#8d9299", "#6d7279", "#5f9f4a"),
         ("#d4b483", "#a88c5f", None)]


def rock(fill, rim, moss):
    o = poly([(4, 8), (18, 1), (46, 0), (78, 2), (100, 0), (108, 8), (110, 20), (96, 32), (60, 34), (24, 33),
              (6, 27), (0, 16)], fill, stroke=rim)
    o += box(12, 4, 86, 5, WHITE, a=0.2, r=2)
    if moss:
        o += poly([(6, 8), (20, 2), (46, 1), (78, 3), (100, 1), (106, 8), (80, 10), (50, 9), (20, 11)], moss)
    return o


sym("Rock", 4, [place(shape=rock(*ROCKS[k - 1]), frm=k, to=k) for k in range(1, 5)])
sym("Kotva", 1, [place(shape=line(3, "#4d5560") + [["moveTo", 0, -12], ["lineTo", 0, 13],
                                                      ["moveTo", -7, -7], ["lineTo", 7, -7],
                                                      ["moveTo", -12, 4], ["curveTo", -10, 15, 0, 14],
                                                      ["curveTo", 10, 15, 12, 4]] + noline()
                                   + ring(0, -15, 4, "#4d5560", 2.5)
                                   + poly([(-12, 4), (-15, 9), (-9, 8)], "#4d5560")
                                   + poly([(12, 4), (15, 9), (9, 8)], "#4d5560"))])
sym("Exploze", 12, [place(None, "lk_Burst", frm=f, to=f, scaleX=0.3 + 0.08 * f, scaleY=0.3 + 0.08 * f,
                          alpha=round(1 - 0.07 * (f - 1), 2)) for f in range(1, 13)])

# ---- Lines over found words --------------------------------------------------------------------------------
for cls in ("CrossLine", "CrossLineHidden"):
    sym(cls, 10, [place(shape=box(-4.5 * f, -2, 9 * f, 4, RED, a=0.85, r=2), frm=f, to=f) for f in range(1, 11)])
sym("Skrt", 1, [place(shape=box(-50, 4, 100, 4, RED, a=0.9, r=2))])

# ---- Ctverec ------------------------------------------------------------------------------------------------
look("lk_CtverecOver", [None, frame_only(0, 0, 60, 60, ACC, 4, r=8)])
sym("Ctverec", 4, [
    place(shape=box(0, 0, 60, 60, PANEL, r=8, stroke=LINE, sw=2), frm=1, to=1),
    place(shape=box(0, 0, 60, 60, "#ebe5d3", r=8), frm=2, to=2),
    place(shape=box(0, 0, 60, 60, "#f7d88a", r=8, stroke=dark(AMB), sw=2), frm=3, to=3),
    place(shape=box(0, 0, 60, 60, "#a8dab5", r=8, stroke=GRN, sw=2), frm=4, to=4),
    place("over", "lk_CtverecOver"),
])

# ---- Dots ---------------------------------------------------------------------------------------------------
def dot_face(c, r, lit, signk=None):
    o = disc(0, 0, r, light(c, 0.25) if lit else c, stroke=dark(c), sw=2)
    o += ellipse(-r * 0.55, -r * 0.7, r * 0.7, r * 0.45, WHITE, a=0.35)
    if signk:
        o += sign(signk, 0, r * 0.05, r * 1.0, WHITE)
    if lit:
        o += ring(0, 0, r + 1, WHITE, 3)
    return o


for k, c in enumerate(GAME[:4], 1):
    look(f"lk_Dot_c{k}", [dot_face(c, 19, False), dot_face(c, 19, True)])
    look(f"lk_Dot40_c{k}", [dot_face(c, 26, False), dot_face(c, 26, True)])
for k, c in enumerate(CB, 1):
    look(f"lk_DotCB_c{k}", [dot_face(c, 26, False, k), dot_face(c, 26, True, k)])
sym("Dot", 3, [hit(44, 44)] + [place("c", f"lk_Dot_c{k}", frm=k, to=k, x=22, y=22) for k in (1, 2, 3)])
sym("Tile_color", 4, [hit(55, 55)] + [place("c", f"lk_DotCB_c{k}", frm=k, to=k, x=27.5, y=27.5, scaleX=0.781,
                                            scaleY=0.781) for k in (1, 2, 3, 4)])
sym("Tile40", 4, [hit(55, 55)] + [place("c", f"lk_Dot40_c{k}", frm=k, to=k, x=27.5, y=27.5, scaleX=0.781,
                                        scaleY=0.781) for k in (1, 2, 3, 4)]
    + [place("bonus", "lk_StarBadge", x=34, y=2)])

# ---- Hearts ---------------------------------------------------------------------------------------------------
look("lk_HeartMark", [None, frame_only(0, 0, 64, 64, WHITE, 3, r=10)])
sym("Heart", 4, [hit(64, 64)]
    + [place(shape=heart(2, 2, 60, c, stroke=dark(c)) + ellipse(12, 13, 12, 8, WHITE, a=0.35), frm=k, to=k)
       for k, c in enumerate(GAME[:4], 1)]
    + [place("mark", "lk_HeartMark")])
sym("Heart_color", 4, [hit(64, 64)]
    + [place(shape=heart(2, 2, 60, c, stroke=dark(c)) + sign(k, 32, 28, 22, WHITE), frm=k, to=k)
       for k, c in enumerate(CB, 1)]
    + [place("mark", "lk_HeartMark")])

# ---- Challenge rows and news rows ------------------------------------------------------------------------------
look("lk_HomeWorkBc", [box(0, 0, 165, 125, PANEL, r=14, stroke=LINE, sw=2),
                       box(0, 0, 165, 125, "#eef7f0", r=14, stroke=GRN, sw=3) + box(6, 64, 96, 32, GRN, r=10)
                       + disc(140, 66, 14, GRN) + tick(140, 66, 16, WHITE, 3)])
still("lk_BtnGo", box(0, 0, 52, 40, ACC, r=8), [centred_text(None, 0, 0, 52, 40, 18, WHITE, "GO")])
still("lk_BtnRemove", disc(20, 20, 20, WHITE, a=0) + disc(20, 20, 13, "#ebe5d3") + cross(20, 20, 16, MUTED, 2.5))
sym("HomeWork", 1, [
    place("bc", "lk_HomeWorkBc"),
    tfield("tf_id", 12, 4, 80, 16, MUTED, "#1", align="left"),
    # Titles such as "SPELLING GAPS - EASY" take two lines.
    tfield("tf_game", 12, 22, 148, 16, INK, align="left", h=42, multiline=True, wordWrap=True),
    tfield("tf_points", 12, 64, 90, 24, ACC, align="left"),
    tfield("tf_reward", 12, 100, 92, 14, MUTED, bold=False, align="left"),
    place("btnGo", "lk_BtnGo", x=105, y=77, buttonMode=True, mouseChildren=False),
    place("btnRemove", "lk_BtnRemove", x=123, y=2, buttonMode=True, mouseChildren=False),
])

THUMB = 56


def thumb_frames():
    out = []
    for g in range(1, 124):
        c = GAME[g % 7]
        out.append(place(shape=box(0, 0, THUMB, THUMB, c, r=10, stroke=dark(c), sw=2)
                         + box(5, 5, 46, 18, WHITE, a=0.18, r=6), frm=g, to=g))
        if g != 100:
            out.append(centred_text(None, 0, 0, THUMB, THUMB, 22 if g < 100 else 20, WHITE, str(g), frm=g, to=g))
    return out


sym("lk_GameThumb", 123, thumb_frames(), labels={f"g{g}": g for g in range(1, 124) if g != 100}, cls="LookClip")
sym("ThumbHolder", 1, [
    place(shape=box(0, 0, 360, 60, PANEL, r=10, stroke=LINE, sw=2)),
    place("bc", "lk_GameThumb", x=4, y=4, scaleX=0.9286, scaleY=0.9286),
    tfield("tf", 64, 5, 290, 18, INK, align="left"),
    tfield("tfd", 64, 31, 290, 16, MUTED, bold=False, align="left"),
])
sym("mcPoint", 1, [place(shape=disc(0, 0, 6, "#0099ff", stroke=WHITE, sw=2))])

# ---- Letter cells --------------------------------------------------------------------------------------------
look("lk_LetterBc", [box(0, 0, 29, 34, PANEL, r=4, stroke=LINE, sw=1.5) + box(4, 29, 21, 3, ACC, r=1),
                     box(0, 0, 29, 34, "#d7eedc", r=4, stroke=GRN, sw=1.5) + box(4, 29, 21, 3, GRN, r=1)])
look("lk_SmallStar", [None, star(8, 8, 8, AMB, stroke=dark(AMB), sw=1)])
for cls in ("Letter", "Letter27", "Letter98", "LetterRiddle"):
    sym(cls, 1, [place("bc", "lk_LetterBc"), place("star", "lk_SmallStar", x=20, y=-4),
                 tfield("tf_letter", 0, 3, 29, 20, INK, h=26)])

still("lk_Letter2Bc", face(52, 52, AMB, r=8))
sym("Letter2", 1, [place("bc", "lk_Letter2Bc"), centred_text("tf_letter", 0, 0, 52, 50, 28, INK),
                   tfield("tf_count", 28, 34, 22, 12, INK, align="right", h=16)])

look("lk_RowMark", [box(0, 0, 340, 40, "#fbe7b5", r=10, stroke=AMB, sw=2),
                    box(0, 0, 340, 40, "#f3c5bb", r=10, stroke=RED, sw=2)])
look("lk_RowRing", [disc(0, 0, 13, GRN) + tick(0, 0, 16, WHITE, 2.5), disc(0, 0, 13, LINE)])
sym("Letter43", 1, [
    place(shape=box(0, 0, 340, 40, PANEL, r=10, stroke=LINE, sw=2)),
    place("bc", "lk_RowMark"),
    tfield("num", 8, 9, 34, 17, MUTED, align="left"),
    tfield("tf", 44, 5, 206, 22, INK, align="left"),
    place("ring", "lk_RowRing", x=270, y=20, alpha=0.25),
    tfield("score", 286, 10, 50, 16, GRN, align="right"),
])

# ---- LetterStack -----------------------------------------------------------------------------------------
LS_W, LS_H = 46, 60
look("lk_LSHigh", [None, box(0, 0, LS_W, LS_H, BLACK, a=0.28, r=8) + frame_only(3, 3, LS_W - 6, LS_H - 6, WHITE, 2, r=6)])
sym("lk_LSColour", 4, [place(shape=box(0, 0, LS_W, LS_H, light(c, 0.45), r=8, stroke=dark(c), sw=2), frm=k, to=k)
                       for k, c in enumerate(GAME[:4], 1)] + [place("bc", "lk_LSHigh")], cls="LookClip")
sym("lk_LSFace", 1, [place("bc", "lk_LSColour")])


def ls_design(k):
    o = box(0, 0, LS_W, LS_H, [ACC, RED, GRN][k], r=8, stroke=WHITE, sw=3)
    lighter = light([ACC, RED, GRN][k], 0.3)
    if k == 0:
        o += lattice(0, 0, LS_W, LS_H, 10, lighter)
    elif k == 1:
        for i in range(5):
            o += box(6, 8 + i * 10, 34, 4, lighter, r=2)
    else:
        for i in range(3):
            for j in range(4):
                o += disc(11 + i * 12, 12 + j * 12, 3, lighter)
    return o + frame_only(0, 0, LS_W, LS_H, WHITE, 3, r=8)


look("lk_LSStyle", [ls_design(0), ls_design(1), ls_design(2)])
sym("lk_LSBackInner", 1, [place("styl", "lk_LSStyle")])
sym("lk_LSBackMid", 1, [place("card", "lk_LSBackInner")])
sym("lk_LSBack", 1, [place("card", "lk_LSBackMid")])
sym("LetterStack", 1, [
    place("bc", "lk_LSFace"),
    centred_text("tf_letter", 0, 0, LS_W, LS_H, 26, "#222222"),
    place("efekt", "lk_Empty"),
    place("blocker", "lk_LSBack"),
])

still("lk_MathFloodBc", face(56, 56, GAME[5], r=10))
sym("MathFlood", 1, [place("bc", "lk_MathFloodBc"), centred_text("tf_letter", 0, 0, 56, 56, 26, WHITE)])

BOX5 = [GAME[0], GAME[1], GAME[2], GAME[3], GAME[4]]
look("lk_PlaceHolderBc", [box(0, 0, 24, 28, light(c, 0.6), r=4, stroke=c, sw=2) for c in BOX5])
sym("PlaceHolder", 1, [place("bc", "lk_PlaceHolderBc"), centred_text("tf_letter", 0, 0, 24, 28, 17, INK)])
look("lk_PlaceHolderwBc", [box(0, 0, 17, 22, light(c, 0.6), r=3, stroke=c, sw=1.5) for c in BOX5])
sym("PlaceHolderw", 1, [place("bc", "lk_PlaceHolderwBc"), centred_text("tf_letter", 0, 0, 17, 22, 16, INK)])

# ---- Word cage key ---------------------------------------------------------------------------------------
look("lk_TlacitkoBc", [face(48, 48, ACC2, r=9), face(48, 48, "#b9b4a6", r=9), face(48, 48, AMB, r=9)])
look("lk_TlacitkoErase", [None, disc(40, 8, 8, RED) + cross(40, 8, 10, WHITE, 2)])
sym("Tlacitko", 1, [place("bc", "lk_TlacitkoBc"), centred_text("tf_letter", 0, 0, 48, 48, 26, WHITE),
                    tfield("tf_point", 26, 31, 20, 12, WHITE, align="right", h=16), place("erase", "lk_TlacitkoErase")])

# ---- Zedazud and word-connect tiles --------------------------------------------------------------------
look("lk_Barva", [sign(k, 50, 10, 10, WHITE) for k in (1, 2, 3, 4)])
sym("lk_TileBc", 4, [place(shape=face(60, 60, c, r=9), frm=k, to=k) for k, c in enumerate(GAME[:4], 1)]
    + [place("barva", "lk_Barva", alpha=0.8)], cls="LookClip")
look("lk_TileEfekt", [None, frame_only(0, 0, 60, 60, WHITE, 4, r=9)])
look("lk_Circle60", [disc(30, 30, 20, WHITE, a=0.22), ring(30, 30, 22, WHITE, 3)])
TILE_TEXT = [centred_text("tf_letter", 0, 0, 60, 56, 30, WHITE), tfield("tf_points", 36, 41, 22, 12, WHITE, align="right", h=16)]
sym("Tile", 1, [place("bc", "lk_TileBc"), place("efekt", "lk_TileEfekt"), *TILE_TEXT])
# Word connect's face shrinks about its centre while its tile joins a path (0.7, then back to its 0.83).
sym("lk_Tile2Bc", 4, [place(shape=face(72, 72, c, r=11, centred=True), frm=k, to=k) for k, c in enumerate(GAME[:4], 1)]
    + [place("barva", "lk_Barva", x=-30, y=-30, alpha=0.8)], cls="LookClip")
sym("Tile2", 1, [hit(60, 60), place("bc", "lk_Tile2Bc", x=30, y=30, scaleX=0.83, scaleY=0.83),
                 place("circle", "lk_Circle60"), *TILE_TEXT])
# Words everywhere draws its paths under the tiles: the face lets them show through.
still("lk_EverywhereBc", box(0, 0, 55, 55, "#fffaf0", a=0.45, r=8, stroke=LINE, sw=2))
look("lk_Circle55", [None, ring(27.5, 27.5, 24, ACC, 3)])
sym("lk_EverywhereLetter", 1, [centred_text("tf_letter", 0, 0, 55, 52, 28, INK)])
sym("TileEverywhere", 1, [place("bc", "lk_EverywhereBc"), place("circle", "lk_Circle55"),
                          place("mcLetter", "lk_EverywhereLetter"),
                          tfield("tf_points", 33, 38, 20, 12, MUTED, align="right", h=16)])
still("lk_ComboBadge", star(0, 0, 26, AMB, ri=17, n=10, stroke=dark(AMB), sw=2))
sym("comboMc", 1, [
    place(shape=box(-100, -10, 210, 44, ACC, r=14, stroke=WHITE, sw=3)),
    place("combo", "lk_ComboBadge", x=-100, y=12),
    centred_text("tf_combo", -124, -1, 48, 26, 18, INK),
    centred_text("tf_word", -70, -10, 176, 44, 22, WHITE),
])
sym("scoreLetter", 1, [tfield("tf_letter", -40, -14, 80, 22, INK, filters=HALO)])
sym("scoreLetter53", 1, [tfield("tf_letter", -16, 4, 80, 22, INK, filters=HALO)])

# ---- Word crush ---------------------------------------------------------------------------------------------
look("lk_CrushBonus", [None, star(50, 10, 9, AMB, stroke=dark(AMB), sw=1)])
still("lk_Tick", disc(50, 10, 9, GRN, stroke=WHITE, sw=2) + tick(50, 10, 11, WHITE, 2.5))
sym("TileCrush", 4, [
    place(shape=box(0, 0, 60, 60, PANEL, r=9, stroke=LINE, sw=2)),
    centred_text("tf_letter", 0, 0, 60, 58, 30, INK),
    centred_text("tf_bonus", 0, 0, 60, 58, 22, dark(AMB, 0.75)),
    place("bonus", "lk_CrushBonus"),
    *[place("bc", f"lk_Face60_{k}", frm=k, to=k, x=30, y=30) for k in range(1, 5)],
    place("tick", "lk_Tick"),
])
sym("TileExplode", 4, [place(shape=face(60, 60, c, r=9), frm=k, to=k) for k, c in enumerate(GAME[:4], 1)])

# ---- TileChamp ----------------------------------------------------------------------------------------------
look("lk_ChampPath", [box(0, 0, 54, 54, "#f7d88a", r=8, stroke=dark(AMB), sw=2),
                      box(0, 0, 54, 54, "#9fd8ad", r=8, stroke=GRN, sw=2)])
sym("lk_ChampMark", 2, [place("bc", "lk_ChampPath"),
                        place(shape=box(0, 0, 54, 54, "#fff6dc", r=8, stroke="#d9c7a0", sw=2), frm=1, to=1)],
    cls="LookClip")
look("lk_ChampCombo", [None,
                       [place(shape=disc(44, 10, 10, ACC2)), centred_text(None, 32, 0, 24, 20, 11, WHITE, "x2")],
                       [place(shape=disc(44, 10, 10, GAME[4])), centred_text(None, 32, 0, 24, 20, 11, WHITE, "x3")]])
sym("TileChamp", 1, [place("mark", "lk_ChampMark"), centred_text("tf_letter", 0, 0, 54, 54, 28, INK),
                     place("combo", "lk_ChampCombo")])

# ---- TileChess ----------------------------------------------------------------------------------------------
look("lk_ChessBc", [face(86, 86, c, r=12, centred=True) for c in GAME])
look("lk_Circle86", [None, ring(43, 43, 38, WHITE, 3)])
still("lk_Detekce", box(-5, -5, 10, 10, WHITE, a=0))
sym("TileChess", 1, [hit(86, 86), place("bc", "lk_ChessBc", x=43, y=43, scaleX=0.83, scaleY=0.83),
                     place("circle", "lk_Circle86"), place("detekce", "lk_Detekce", x=43, y=43),
                     centred_text("tf_letter", 0, 0, 86, 84, 36, WHITE),
                     tfield("tf_points", 52, 58, 22, 13, WHITE, align="right", h=18)])

# ---- TileJungle ---------------------------------------------------------------------------------------------
look("lk_JungleMark", [None, frame_only(0, 0, 53, 53, WHITE, 4, r=8)])
JB = [None, "x3", "500", "750", "1000", "x2"]
look("lk_JungleBonus", [None if t is None else
                        [place(shape=box(4, 33, 45, 18, AMB, r=8, stroke=WHITE, sw=1.5)),
                         centred_text(None, 4, 33, 45, 18, 13, INK, t)] for t in JB])
sym("TileJungle", 5, [place(shape=face(53, 53, c, r=8) + sign(k if k < 5 else 5, 26.5, 22, 22, WHITE), frm=k, to=k)
                      for k, c in enumerate(JUNGLE, 1)]
    + [place("mark", "lk_JungleMark"), place("bonus", "lk_JungleBonus")])

# ---- Word tower -------------------------------------------------------------------------------------------------
T53 = 48
still("lk_T53X", disc(40, 8, 7, RED) + cross(40, 8, 9, WHITE, 2))
sym("lk_T53Bc", 5, [place(shape=face(T53, T53, c, r=8), frm=k, to=k) for k, c in enumerate(GAME[:4], 1)]
    + [place(shape=box(0, 0, T53, T53, AMB, r=8, stroke=WHITE, sw=3), frm=5, to=5),
       place("mcX", "lk_T53X", visible=False)], labels={"selected": 5}, cls="LookClip")
look("lk_Carka48", [None, box(10, 40, 28, 4, WHITE, r=2)])
look("lk_T53Efekt", [None] + [ring(24, 24, 10 + 2 * f, WHITE, 3, a=round(1 - f / 10, 2)) for f in range(1, 9)] + [None])
still("lk_T53Lock", box(0, 0, T53, T53, "#1e2a30", a=0.5, r=8)
      + ring(24, 20, 7, WHITE, 2.5) + box(15, 21, 18, 14, WHITE, r=3))
sym("Tile53", 1, [place("bc", "lk_T53Bc"), place("carka", "lk_Carka48"),
                  centred_text("tf_letter", 0, 0, T53, 46, 26, WHITE),
                  tfield("tf_point", 26, 30, 20, 12, WHITE, align="right", h=16),
                  tfield("tf_combo", 3, 2, 24, 12, WHITE, align="left", h=16),
                  place("efekt", "lk_T53Efekt"), place("mclock", "lk_T53Lock")])

still("lk_BonusPill", box(-125, -22, 250, 44, AMB, r=20, stroke=WHITE, sw=3))
sym("mcBonusWorder", 32, [
    *pop("lk_BonusPill", 1, 32, 0, 0, fade=8),
    tfield("tf_bonus", -120, -15, 240, 22, INK),
])

# ---- Word-guess and math-break tiles ----------------------------------------------------------------------------
look("lk_WordleBc", [face(50, 50, c, r=8) for c in GAME[:4]])
look("lk_Carka50", [None, box(10, 42, 30, 4, WHITE, r=2)])
sym("TileWordle", 1, [place("bc", "lk_WordleBc"), place("carka", "lk_Carka50"),
                      centred_text("tf_letter", 0, 0, 50, 48, 26, WHITE),
                      tfield("tf_point", 28, 32, 20, 12, WHITE, align="right", h=16)])
look("lk_BreakBc", [face(44, 44, c, r=7) for c in GAME[:4]])
look("lk_Carka44", [None, box(8, 37, 28, 4, WHITE, r=2)])
sym("TileBreak_mathb", 1, [place("bc", "lk_BreakBc"), place("carka", "lk_Carka44"),
                           centred_text("tf_letter", 0, 0, 44, 42, 22, WHITE),
                           tfield("tf_point", 24, 28, 18, 11, WHITE, align="right", h=15)])
still("lk_BonusTag", box(-30, -12, 60, 24, AMB, r=10, stroke=WHITE, sw=2),
      [centred_text(None, -30, -12, 60, 24, 14, INK, "BONUS")])
sym("bonusScoreBreak_mathb", 25, [place(None, "lk_BonusTag", frm=f, to=f, x=22, y=round(14 - 2.4 * f, 1),
                                        alpha=1 if f <= 15 else round(1 - (f - 15) * 0.09, 2)) for f in range(1, 26)])

# ---- Number-pairs card ------------------------------------------------------------------------------------------
VZ_W, VZ_H = 260, 54
look("lk_VzWrong", [None] + [frame_only(0, 0, VZ_W, VZ_H, RED, 4, r=12, sa=1 if f % 4 < 2 else 0.4)
                             + cross(VZ_W - 24, VZ_H / 2, 22, RED) for f in range(2, 14)] + [None])
sym("mcVzorec", 11, [
    place(shape=box(0, 0, VZ_W, VZ_H, PANEL, r=12, stroke=LINE, sw=2)),
    *[place(shape=box(0, 0, VZ_W, VZ_H, GRN, a=round(0.1 + 0.08 * (f - 2), 2), r=12), frm=f, to=f) for f in range(2, 12)],
    place("wrong", "lk_VzWrong"),
    centred_text("tf", 0, 0, VZ_W, VZ_H, 26, INK),
])

# ---- Words and cards --------------------------------------------------------------------------------------------
WORD_BC = [GAME[0], GAME[1], GAME[2], "#37474f"]
look("lk_WordBC", [box(-50, -7, 100, 44, c, r=12, stroke=dark(c), sw=2) for c in WORD_BC])
for cls in ("Word", "WordArt"):
    sym(cls, 1, [place("BC", "lk_WordBC"), tfield("tf", 1, 0, 100, 22, WHITE, align="left")])
COUPLE = [(PANEL, ACC), ("#a8dab5", GRN), ("#f3b3a6", RED), ("#f7d88a", dark(AMB))]
look("lk_CoupleBC", [box(0, 0, 140, 44, f, r=12, stroke=s, sw=2) for f, s in COUPLE])
sym("WordCouple", 1, [place("BC", "lk_CoupleBC"), tfield("tf", 10, 8, 120, 20, INK, align="left")])
WORDLE = [("#d6e4f2", ACC2), ("#fbe7b5", dark(AMB)), ("#d7eedc", GRN)]
look("lk_WordleCardBC", [box(-100, 0, 200, 50, f, r=14, stroke=s, sw=2) for f, s in WORDLE])
sym("WordWordle", 1, [place("BC", "lk_WordleCardBC"), centred_text("tf", -90, 0, 180, 50, 22, INK)])

# ---- Star burst -------------------------------------------------------------------------------------------------
still("lk_StarRay", star(0, 0, 22, "#ffe07a", ri=6, n=8) + star(0, 0, 12, AMB, stroke=dark(AMB), sw=1))
sym("StarExplosion", 16, [place(None, "lk_StarRay", frm=f, to=f, scaleX=0.4 + 0.12 * (f - 2), scaleY=0.4 + 0.12 * (f - 2),
                                rotation=(f - 2) * 8, alpha=round(1 - max(0, f - 9) * 0.13, 2)) for f in range(2, 16)])
sym("Snowflake", 1, [place(shape=line(2, "#8fc3ea") + sum([[["moveTo", 8, 8], ["lineTo", r2(8 + 7 * math.cos(a)), r2(8 + 7 * math.sin(a))]]
                                                           for a in [i * math.pi / 3 for i in range(6)]], [])
                           + noline() + disc(8, 8, 2, WHITE))])

# ---- Swap-and-match pieces ----------------------------------------------------------------------------------------
def piece_art(kind):
    if kind == 3:  # bauble
        return (box(13, 2, 6, 5, "#c9a227", r=1) + disc(16, 18, 13, GAME[0], stroke=dark(GAME[0]), sw=2)
                + ellipse(8, 10, 8, 6, WHITE, a=0.45))
    if kind == 4:  # gift
        return (box(3, 9, 26, 21, GAME[1], r=3, stroke=dark(GAME[1]), sw=2) + box(14, 9, 4, 21, AMB)
                + box(3, 16, 26, 4, AMB) + ellipse(8, 3, 8, 7, AMB) + ellipse(16, 3, 8, 7, AMB))
    if kind == 5:  # tree
        return (box(13, 24, 6, 6, "#8d6e63") + poly([(16, 2), (28, 26), (4, 26)], GAME[2], stroke=dark(GAME[2]), sw=2)
                + disc(12, 18, 2, AMB) + disc(20, 13, 2, GAME[0]))
    if kind == 6:  # star
        return star(16, 17, 15, AMB, ri=7, stroke=dark(AMB), sw=2)
    return (disc(16, 16, 14, "#ffd66b", stroke=dark(AMB), sw=2) + star(16, 16, 8, WHITE, ri=3.5))  # bonus coin


for k in range(3, 8):
    still(f"lk_Piece{k}", piece_art(k))
for k in range(3, 8):
    sym(f"t{k}", 1, [hit(32, 32), place(shape=piece_art(k)), place("terc", "lk_Terc", visible=False)])
sym("t1", 7, [place("face", f"lk_Piece{max(3, k)}", frm=k, to=k, x=-16, y=-16) for k in range(1, 8)]
    + [place("terc", "lk_Empty")])
sym("holder_mc", 1, [])

BUBBLE = {3: GAME[0], 4: GAME[1], 5: GAME[2], 6: GAME[4], 7: "#ffd66b"}


def bubble(c):
    return disc(16, 16, 15, light(c, 0.15), stroke=dark(c), sw=2) + ellipse(7, 6, 10, 7, WHITE, a=0.5)


for k in (3, 4, 5, 6):
    still(f"lk_Tvar{k}", sign(k - 2, 16, 17, 16, WHITE))
for k in (3, 4, 5, 6):
    sym(f"a{k}", 1, [hit(32, 32), place(shape=bubble(BUBBLE[k])), place("tvar", f"lk_Tvar{k}"),
                     place("terc", "lk_Terc", visible=False)])
sym("a7", 1, [hit(32, 32), place(shape=bubble(BUBBLE[7]) + star(16, 16, 8, WHITE, ri=3.5)),
              place("terc", "lk_Terc", visible=False)])
for k in range(3, 8):
    still(f"lk_Bubble{k}", bubble(BUBBLE[k]) + (sign(k - 2, 16, 17, 16, WHITE) if k < 7 else star(16, 16, 8, WHITE, ri=3.5)))
sym("a1", 7, [place("face", f"lk_Bubble{max(3, k)}", frm=k, to=k, x=-16, y=-16) for k in range(1, 8)]
    + [place("terc", "lk_Empty")])

# ---- combomc -----------------------------------------------------------------------------------------------------
banner("lk_CMPraise", "", GAME[0], w=300, h=60)
banner("lk_CMWrong", "WRONG MOVE", MUTED, w=300, h=60, size=26)
banner("lk_CMLevel", "LET'S GO!", GRN, w=300, h=60, size=28)
sym("combomc", 84, [
    *pop("lk_CMPraise", 2, 25, 0, 0, fade=4),
    tfield("tf_note", -150, -18, 300, 26, WHITE, frm=2, to=25),
    *pop("lk_CMWrong", 28, 47, 0, 0, fade=4),
    *pop("lk_CMLevel", 48, 84, 0, 0, fade=6),
], labels={"level": 48})

# ---- Pipe tiles ---------------------------------------------------------------------------------------------------
PIPES = {1: ("RBLT", "#5f6b73"), 2: ("RBL", ACC), 3: ("RB", ACC), 4: ("LR", ACC), 5: ("RBL", GAME[4]),
         6: ("LR", GAME[5]), 7: ("LR", GAME[6]), 8: ("LR", GAME[0]), 9: ("RB", AMB), 10: ("LR", "#8d6e63")}
EDGE = {"R": (32, 0, 0), "B": (0, 32, 90), "L": (-32, 0, 0), "T": (0, -32, 90)}


def pipe(openings, c):
    o = []
    for side in openings:
        if side == "R":
            o += box(0, -9, 32, 18, c)
        elif side == "L":
            o += box(-32, -9, 32, 18, c)
        elif side == "B":
            o += box(-9, 0, 18, 32, c)
        else:
            o += box(-9, -32, 18, 32, c)
    o += disc(0, 0, 12, c) + disc(0, 0, 5, WHITE, a=0.35)
    return o


# A mark sits across its tile's edge; a neighbour's facing mark, 40 stage pixels (64.5 of the tile's own) away,
# overlaps it, and no other mark does.
still("lk_PipeMark", box(-4, -6, 8, 12, RED))
for k, (openings, c) in PIPES.items():
    look(f"lk_PipeInter{k}", [pipe(openings, c), pipe(openings, GRN)])
    sym(f"typ{k}", 1, [place(shape=box(-31, -31, 62, 62, "#efe9da", r=10, stroke=LINE, sw=2)),
                       place("inter", f"lk_PipeInter{k}")]
        + [place(f"d{i}", "lk_PipeMark", x=EDGE[s][0], y=EDGE[s][1], **({"rotation": EDGE[s][2]} if EDGE[s][2] else {}))
           for i, s in enumerate(openings, 1)])

# ================================================================================================
# Shared stage clips
# ================================================================================================

def badge(frames=2):
    """The default marker: a round badge, frame 2 lit with a star, frame 3 ticked."""
    looks = [disc(22, 22, 22, PANEL, stroke=LINE, sw=2) + disc(22, 22, 7, LINE),
             disc(22, 22, 22, AMB, stroke=dark(AMB), sw=2) + star(22, 22, 13, WHITE),
             disc(22, 22, 22, GRN, stroke=dark(GRN), sw=2) + tick(22, 22, 24, WHITE)]
    return [place(shape=looks[k], frm=k + 1, to=k + 1) for k in range(frames)]


def button_look(label, fill, w=160, h=48):
    return [place(shape=box(0, 0, w, h, fill, r=8)), centred_text(None, 0, 0, w, h, 20, WHITE, label)]


MARK3 = [disc(22, 22, 22, PANEL, stroke=LINE, sw=2),
         disc(22, 22, 22, GRN, stroke=dark(GRN), sw=2) + tick(22, 22, 24, WHITE),
         disc(22, 22, 22, RED, stroke=dark(RED), sw=2) + cross(22, 22, 24, WHITE)]

still("lk_SCGet", box(0, 0, 120, 48, GRN, r=8), [centred_text(None, 0, 0, 120, 48, 20, WHITE, "GET")])
look("lk_SCPanel", [box(0, 0, 300, 150, PANEL, r=16, stroke=LINE, sw=2), box(0, 0, 300, 150, "#fbe7b5", r=16, stroke=AMB, sw=2)])
look("lk_SCSubmit", [button_look("SUBMIT", ACC, 140), button_look("SUBMIT", ACC2, 140)])
look("lk_SCSwatch", [disc(30, 30, 22, c, stroke=dark(c), sw=2) for c in GAME[:4]])
still("lk_SCTick", disc(0, 0, 30, GRN, stroke=WHITE, sw=4) + tick(0, 0, 34, WHITE, 6))
still("lk_SCGlow", star(0, 0, 24, AMB, ri=11, stroke=dark(AMB), sw=2) + disc(0, 0, 5, WHITE, a=0.7))

def resting(name, frames, placements, frame=1):
    """A clip whose only script stops it on `frame`."""
    return sym(name, frames, placements, cls="RestingClip", stops=[frame])


for name in STOP1:
    if name == "HH_Symbol3_2141":
        resting(name, 2, [place("bc", "lk_SCPanel"), place("btnGet", "lk_SCGet", x=90, y=88, buttonMode=True, mouseChildren=False)])
    elif name in ("KopieSymbol13332_wad_1843", "KopieSymbol1333_wad_1833"):
        resting(name, 2, [place(None, "lk_SCPanel"), place("mcSubmit", "lk_SCSubmit", x=80, y=88, buttonMode=True, mouseChildren=False)])
    elif name in ("adasd_344", "adasd_346"):
        resting(name, 2, [place(None, "lk_SCPanel"), place("btnSub", "lk_SCSubmit", x=80, y=88, buttonMode=True, mouseChildren=False)])
    elif name == "Symbol59copy4_2184":
        resting(name, 2, [place(shape=box(0, 0, 60, 60, PANEL, r=12, stroke=LINE, sw=2)), place("barva", "lk_SCSwatch")])
    elif name == "KopiebtnCon_conn_1698":
        resting(name, 2, [*[dict(p, **{"from": 1, "to": 1}) for p in button_look("NEXT", ACC)],
                      *[dict(p, **{"from": 2, "to": 2}) for p in button_look("NEXT", ACC2)]])
    elif name == "KopiebtnSubm_conn_1699":
        resting(name, 2, [*[dict(p, **{"from": 1, "to": 1}) for p in button_look("SUBMIT", GRN)],
                      *[dict(p, **{"from": 2, "to": 2}) for p in button_look("SUBMIT", "#57a872")]])
    elif name.startswith("Mark") and name != "Mark_heart_2246":
        resting(name, 3, [place(shape=MARK3[k], frm=k + 1, to=k + 1) for k in range(3)])
    elif name == "Mark_heart_2246":
        resting(name, 2, [place(shape=heart(0, 0, 44, PANEL, stroke=LINE), frm=1, to=1),
                      place(shape=heart(0, 0, 44, GAME[0], stroke=dark(GAME[0])), frm=2, to=2)])
    else:
        resting(name, 2, badge(2))

for name, n in STOP_LAST:
    steps = [0.3, 0.55, 0.8, 1.05, 1.12]
    pl = []
    for f in range(1, n + 1):
        i = f - (n - len(steps) - 1)
        if i < 1:
            continue
        s = steps[i - 1] if i <= len(steps) else 1.0
        pl.append(place(None, "lk_SCTick", frm=f, to=f, x=30, y=30, scaleX=s, scaleY=s))
    resting(name, n, pl, n)

for name in LOOP35:
    sym(name, 40, [place(None, "lk_SCGlow", frm=f, to=f, x=24, y=24,
                         scaleX=round(1 + 0.1 * math.sin(f * math.pi / 20), 3),
                         scaleY=round(1 + 0.1 * math.sin(f * math.pi / 20), 3)) for f in range(1, 41)])

sym("CC_720", 2, [place(shape=box(0, 0, 200, 40, ACC, r=16), frm=1, to=1),
                  centred_text(None, 0, 0, 200, 40, 20, WHITE, "SYNONYMS", frm=1, to=1),
                  place(shape=box(0, 0, 200, 40, GAME[6], r=16), frm=2, to=2),
                  centred_text(None, 0, 0, 200, 40, 20, WHITE, "ANTONYMS", frm=2, to=2)])
sym("btnAns_717", 20, [place(shape=box(0, 0, 300, 50, PANEL, r=16, stroke=LINE, sw=2))]
    + [place(shape=box(0, 0, 300, 50, GRN, a=round(0.9 - 0.08 * (f - 2), 2), r=16), frm=f, to=f) for f in range(2, 12)]
    + [place(shape=box(0, 0, 300, 50, RED, a=round(0.9 - 0.09 * (f - 12), 2), r=16), frm=f, to=f) for f in range(12, 21)])
sym("easdadsad_98", 3, [place(shape=disc(22, 22, 22, AMB, stroke=dark(AMB), sw=2)
                              + box(19, 9, 6, 18, WHITE, r=2) + disc(22, 33, 3.5, WHITE), frm=2, to=3)])
sym("easdsadd_65_66_705", 20, [place(None, "lk_SCTick", frm=f, to=f, x=30, y=30, scaleX=0.6 + 0.04 * f,
                                     scaleY=0.6 + 0.04 * f, alpha=round(1 - 0.03 * f, 2)) for f in range(1, 21)])
for name in ("easdsaddcopy2_448", "easdsadd_856"):
    sym(name, 17, [place(None, "lk_SCTick", frm=f, to=f, x=30, y=30, scaleX=min(1, 0.2 + 0.08 * f),
                         scaleY=min(1, 0.2 + 0.08 * f)) for f in range(1, 18)])


# ================================================================================================
def dump():
    names = [n for n, *_ in LINKAGE] + STOP1 + [n for n, _ in STOP_LAST] + LOOP35 + list(SPECIAL)
    missing = [n for n in names if n not in S]
    if missing:
        raise SystemExit("missing symbols: " + ", ".join(missing))
    # Linkage clips the document places whose only script stops them.
    for name, _, scripts, _ in LINKAGE:
        if name in RESTING_LINKAGE:
            S[name]["class"] = "RestingClip"
            S[name]["rests"] = rests(scripts)
    lines = ['{"generated": "Written by document/tools/clips/gen_doc.py; edit there",', '  "symbols": {']
    items = list(S.items())
    for i, (name, d) in enumerate(items):
        head = {k: v for k, v in d.items() if k != "placements"}
        body = json.dumps(head, ensure_ascii=False)[1:-1]
        pls = d["placements"]
        lines.append(f'    {json.dumps(name, ensure_ascii=False)}: {{{body}, "placements": [')
        for j, p in enumerate(pls):
            lines.append("      " + json.dumps(p, ensure_ascii=False, separators=(", ", ": ")) + ("," if j < len(pls) - 1 else ""))
        lines.append("    ]}" + ("," if i < len(items) - 1 else ""))
    lines += ["  }", "}", ""]
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    print(len(S), "symbols")


dump()
