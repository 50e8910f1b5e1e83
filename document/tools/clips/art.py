# Drawing helpers for the document generator: palette, shape steps, placements.
import math

BG = "#fdf6e3"
PANEL = "#ffffff"
LINE = "#d8d0bc"
ACC = "#2e5e8c"
ACC2 = "#4f7fae"
AMB = "#f2b134"
GRN = "#3f8f5a"
RED = "#c8553d"
INK = "#2b2b2b"
MUTED = "#5f6b73"
WHITE = "#ffffff"
BLACK = "#000000"

# Game colours, in the order frames use them: red, blue, green, amber, purple, teal, orange.
GAME = ["#e0584a", "#3a86c8", "#4caf64", "#f2b134", "#8e5cc4", "#2aa6a0", "#f07f2e"]
# Colour-blind set (told apart by hue families that survive the common deficiencies) and their signs.
CB = ["#0072b2", "#e69f00", "#009e73", "#cc79a7"]


def _rgb(c):
    return [int(c[i:i + 2], 16) for i in (1, 3, 5)]


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(v))):02x}" for v in rgb)


def dark(c, f=0.72):
    return _hex([v * f for v in _rgb(c)])


def light(c, f=0.55):
    """Mix with white: f is the share of white."""
    return _hex([v + (255 - v) * f for v in _rgb(c)])


def r2(v):
    v = round(v, 2)
    return int(v) if v == int(v) else v


# ---- shape steps -------------------------------------------------------------------------------

def noline():
    return [["lineStyle", -1]]


def line(w, c, a=1):
    return [["lineStyle", w, c, a]]


def box(x, y, w, h, fill, a=1, r=0, stroke=None, sw=2, sa=1):
    """A rectangle whose outer edge (stroke included) is exactly x, y, w, h."""
    o = []
    if stroke:
        o += line(sw, stroke, sa)
        x, y, w, h = x + sw / 2, y + sw / 2, w - sw, h - sw
    else:
        o += noline()
    o.append(["beginFill", fill, a])
    if r > 0:
        o.append(["roundRect", r2(x), r2(y), r2(w), r2(h), r * 2])
    else:
        o.append(["rect", r2(x), r2(y), r2(w), r2(h)])
    o.append(["endFill"])
    return o


def frame_only(x, y, w, h, stroke, sw=2, r=0, sa=1):
    """An outline only, its outer edge on x, y, w, h."""
    o = line(sw, stroke, sa)
    x, y, w, h = x + sw / 2, y + sw / 2, w - sw, h - sw
    if r > 0:
        o.append(["roundRect", r2(x), r2(y), r2(w), r2(h), r * 2])
    else:
        o.append(["rect", r2(x), r2(y), r2(w), r2(h)])
    return o


def disc(cx, cy, r, fill, a=1, stroke=None, sw=2):
    o = []
    if stroke:
        o += line(sw, stroke)
        r -= sw / 2
    else:
        o += noline()
    o += [["beginFill", fill, a], ["circle", r2(cx), r2(cy), r2(r)], ["endFill"]]
    return o


def ring(cx, cy, r, stroke, sw=3, a=1):
    return line(sw, stroke, a) + [["circle", r2(cx), r2(cy), r2(r - sw / 2)]] + noline()


def ellipse(x, y, w, h, fill, a=1, stroke=None, sw=2):
    o = line(sw, stroke) if stroke else noline()
    if stroke:
        x, y, w, h = x + sw / 2, y + sw / 2, w - sw, h - sw
    return o + [["beginFill", fill, a], ["ellipse", r2(x), r2(y), r2(w), r2(h)], ["endFill"]]


def poly(points, fill, a=1, stroke=None, sw=2):
    o = line(sw, stroke) if stroke else noline()
    o.append(["beginFill", fill, a])
    o.append(["moveTo", r2(points[0][0]), r2(points[0][1])])
    for x, y in points[1:]:
        o.append(["lineTo", r2(x), r2(y)])
    o.append(["lineTo", r2(points[0][0]), r2(points[0][1])])
    o.append(["endFill"])
    return o


def star_points(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, ro, fill, a=1, ri=None, n=5, stroke=None, sw=2):
    return poly(star_points(cx, cy, ro, ri if ri else ro * 0.45, n), fill, a, stroke, sw)


def heart(x, y, s, fill, a=1, stroke=None, sw=2):
    """A heart in the box x, y, s, s."""
    k = s / 64
    P = lambda px, py: (r2(x + px * k), r2(y + py * k))
    o = line(sw, stroke) if stroke else noline()
    o += [["beginFill", fill, a], ["moveTo", *P(32, 60)],
          ["curveTo", *P(2, 40), *P(3, 21)], ["curveTo", *P(4, 4), *P(18, 4)],
          ["curveTo", *P(28, 4), *P(32, 15)], ["curveTo", *P(36, 4), *P(46, 4)],
          ["curveTo", *P(60, 4), *P(61, 21)], ["curveTo", *P(62, 40), *P(32, 60)], ["endFill"]]
    return o


def tick(cx, cy, s, color, w=None):
    """A check mark of size s centred on cx, cy."""
    w = w or max(2.5, s * 0.16)
    return line(w, color) + [["moveTo", r2(cx - s * 0.38), r2(cy + s * 0.02)], ["lineTo", r2(cx - s * 0.1), r2(cy + s * 0.3)],
                             ["lineTo", r2(cx + s * 0.4), r2(cy - s * 0.28)]] + noline()


def cross(cx, cy, s, color, w=None):
    w = w or max(2.5, s * 0.16)
    h = s * 0.32
    return line(w, color) + [["moveTo", r2(cx - h), r2(cy - h)], ["lineTo", r2(cx + h), r2(cy + h)],
                             ["moveTo", r2(cx + h), r2(cy - h)], ["lineTo", r2(cx - h), r2(cy + h)]] + noline()


def sign(kind, cx, cy, s, color):
    """Small white signs that tell colours apart without hue: 1 dot, 2 triangle, 3 square, 4 cross."""
    if kind == 1:
        return disc(cx, cy, s * 0.3, color)
    if kind == 2:
        return poly([(cx, cy - s * 0.36), (cx + s * 0.36, cy + s * 0.28), (cx - s * 0.36, cy + s * 0.28)], color)
    if kind == 3:
        return box(cx - s * 0.28, cy - s * 0.28, s * 0.56, s * 0.56, color)
    if kind == 4:
        return cross(cx, cy, s, color, s * 0.16)
    return poly([(cx, cy - s * 0.36), (cx + s * 0.3, cy), (cx, cy + s * 0.36), (cx - s * 0.3, cy)], color)


# ---- placements ------------------------------------------------------------------------------

def place(name=None, sym=None, shape=None, text=None, frm=None, to=None, **kw):
    p = {}
    if name is not None:
        p["name"] = name
    if frm is not None:
        p["from"] = frm
    if to is not None:
        p["to"] = to
    for k in ("x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "buttonMode", "mouseEnabled",
              "mouseChildren", "filters", "props"):
        if k in kw:
            v = kw.pop(k)
            p[k] = r2(v) if isinstance(v, float) else v
    if kw:
        raise ValueError(f"unknown placement keys {kw}")
    if sym is not None:
        p["symbol"] = sym
    elif shape is not None:
        p["shape"] = shape
    elif text is not None:
        p["text"] = text
    else:
        raise ValueError("placement without content")
    return p


def tspec(text, w, h, size, color, bold=True, align="center", **kw):
    s = {"text": text, "width": w, "height": h, "font": "Arial", "size": size, "color": color, "bold": bold,
         "align": align}
    s.update(kw)
    return s


def line_h(size):
    return size * 1.15 + 4


def tfield(name, x, y, w, size, color, text="", bold=True, align="center", h=None, **kw):
    h = h if h is not None else round(line_h(size))
    pk = {k: kw.pop(k) for k in list(kw) if k in ("frm", "to", "scaleX", "scaleY", "alpha", "visible", "filters",
                                                  "mouseEnabled", "rotation")}
    return place(name, text=tspec(text, w, h, size, color, bold, align, **kw), x=x, y=y, **pk)


def centred_text(name, x, y, w, h, size, color, text="", bold=True, **kw):
    """A one-line field across w, centred vertically in a box of height h whose top is y."""
    fh = round(line_h(size))
    return tfield(name, x, r2(y + (h - fh) / 2), w, size, color, text, bold, "center", h=fh, **kw)


# Floating labels read on light boards and on coloured tiles alike: dark type in a white halo.
HALO = [{"kind": "glow", "color": "#ffffff", "alpha": 1, "blurX": 4, "blurY": 4, "strength": 6}]


def clip_segment(x0, y0, x1, y1, left, top, right, bottom):
    """The part of a segment inside a rectangle, or None (Liang-Barsky)."""
    dx, dy = x1 - x0, y1 - y0
    t0, t1 = 0.0, 1.0
    for p, q in ((-dx, x0 - left), (dx, right - x0), (-dy, y0 - top), (dy, bottom - y0)):
        if p == 0:
            if q < 0:
                return None
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 > t1:
            return None
    return (x0 + t0 * dx, y0 + t0 * dy, x0 + t1 * dx, y0 + t1 * dy)


def lattice(x, y, w, h, step, colour, width=1.5, inset=4):
    """Crossed diagonal lines filling a rectangle, kept inside it."""
    l, t, r, b = x + inset, y + inset, x + w - inset, y + h - inset
    o = line(width, colour)
    span = int((w + h) / step) + 2
    for i in range(-span, span + 1):
        for (ax, ay, bx, by) in ((l + i * step, t, l + i * step + h, t + h), (r - i * step, t, r - i * step - h, t + h)):
            seg = clip_segment(ax, ay, bx, by, l, t, r, b)
            if seg and (abs(seg[2] - seg[0]) + abs(seg[3] - seg[1])) > 0.5:
                o += [["moveTo", r2(seg[0]), r2(seg[1])], ["lineTo", r2(seg[2]), r2(seg[3])]]
    return o + noline()
