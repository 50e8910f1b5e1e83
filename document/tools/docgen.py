"""What the document generator scripts share: the palette, the text, placement and shape helpers, and the
writer of a document file."""
import json
import math
import os
import sys

BG = "#fdf6e3"
PANEL = "#ffffff"
OUTLINE = "#d8d0bc"
ACCENT = "#2e5e8c"
ACCENT2 = "#4f7fae"
AMBER = "#f2b134"
GREEN = "#3f8f5a"
RED = "#c8553d"
TEXT = "#2b2b2b"
MUTED = "#5f6b73"
WHITE = "#ffffff"
GREY = "#b9b2a0"
FONT = "Arial"


def text(s, w, h, size=16, color=TEXT, bold=False, align="left", wrap=False, **extra):
    # Only what differs from a text field's defaults is written, so the documents stay small.
    t = {"text": s, "width": w, "height": h, "font": FONT, "size": size, "color": color}
    if bold:
        t["bold"] = True
    if align != "left":
        t["align"] = align
    if wrap:
        t["multiline"] = True
        t["wordWrap"] = True
    t.update(extra)
    return t


def place(name, x=0, y=0, **kw):
    p = {"name": name} if name else {}
    if x:
        p["x"] = x
    if y:
        p["y"] = y
    p.update(kw)
    return p


def button(p):
    p["buttonMode"] = True
    p["mouseChildren"] = False
    return p


def card(x, y, w, h, fill=PANEL, line=OUTLINE, r=16, width=2, alpha=1):
    ops = []
    if line:
        ops.append(["lineStyle", width, line, 1])
    ops += [["beginFill", fill, alpha], ["roundRect", x, y, w, h, r, r], ["endFill"]]
    if line:
        ops.append(["lineStyle", -1])
    return ops


def poly(points, fill, digits=2):
    pts = [(round(px, digits), round(py, digits)) for px, py in points]
    ops = [["beginFill", fill, 1], ["moveTo", *pts[0]]]
    for p in pts[1:] + pts[:1]:
        ops.append(["lineTo", *p])
    return ops + [["endFill"]]


def star(cx, cy, ro, ri, fill, digits=2):
    pts = []
    for k in range(10):
        r = ro if k % 2 == 0 else ri
        a = -math.pi / 2 + k * math.pi / 5
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts, fill, digits)


def cross(cx, cy, d, colour=WHITE, width=4, joints=None):
    style = ["lineStyle", width, colour, 1, "round"] + ([joints] if joints else [])
    return [style, ["moveTo", cx - d, cy - d], ["lineTo", cx + d, cy + d],
            ["moveTo", cx + d, cy - d], ["lineTo", cx - d, cy + d], ["lineStyle", -1]]


def chevron(left, w, h, end_line=True):
    # A white arrow centred in a w x h button, pointing left or right.
    cx, cy = w / 2, h / 2
    d = -1 if left else 1
    ops = [["lineStyle", 4, WHITE, 1, "round", "round"],
           ["moveTo", cx - 4 * d, cy - 10], ["lineTo", cx + 6 * d, cy], ["lineTo", cx - 4 * d, cy + 10]]
    return ops + [["lineStyle", -1]] if end_line else ops


# The source tree this folder belongs to, for naming the generator in what it writes.
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


# A symbol that only stops on its rest frames: the document's RestingClip class, no code of its own.
def resting(placements, frames=1, rests=(1,), labels=None):
    d = {"frames": frames, "class": "RestingClip", "rests": list(rests)}
    if labels:
        d["labels"] = labels
    d["placements"] = placements
    return d


def generated_note(script):
    # The first key of a written document: the loader reads past it; a reader learns not to edit the file.
    name = os.path.relpath(os.path.abspath(script), ROOT)
    return "{" + json.dumps("generated") + ": " + json.dumps(f"Written by {name}; edit there") + ",\n"


def write_document(path, symbols, placements):
    # One symbol a line, then one root placement a line: the file stays readable and its diffs small.
    with open(path, "w", encoding="utf-8") as f:
        f.write(generated_note(sys.argv[0]) + "  \"symbols\": {\n")
        names = list(symbols)
        for i, name in enumerate(names):
            f.write("    " + json.dumps(name) + ": " + json.dumps(symbols[name], ensure_ascii=False) +
                    ("," if i + 1 < len(names) else "") + "\n")
        f.write("  },\n  \"extend\": {\"MainTimeline\": {\"placements\": [\n")
        for i, p in enumerate(placements):
            f.write("    " + json.dumps(p, ensure_ascii=False) + ("," if i + 1 < len(placements) else "") + "\n")
        f.write("  ]}}\n}\n")
