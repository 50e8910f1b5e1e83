#!/usr/bin/env python3
# Writes the linkage clip classes shared/clips/*.h/.cpp from classes.py. The shared stage clips need no
# generated code: those that only stop are RestingClip symbols, the others are written by hand.
import os, sys, textwrap
sys.path.insert(0, os.path.dirname(__file__))
from classes import *

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
CLIPS = os.path.join(ROOT, "shared/clips")


def comment(text, width=110):
    return "\n".join("// " + l for l in textwrap.wrap(text, width - 3))


# The first line of every file written here: a hand edit would be lost on the next run.
GENERATED = "// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.\n"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(GENERATED + text)


def accessors(children):
    out = []
    for n, k in children:
        if n in CHILD_NOTES:
            out.append("    // " + CHILD_NOTES[n][0].upper() + CHILD_NOTES[n][1:] + ".")
        if k == T:
            out.append(f"    rt::TextFieldPtr {n}() const {{ return child<rt::TextField>(\"{n}\"); }}")
        else:
            out.append(f"    rt::MovieClipPtr {n}() const {{ return child<rt::MovieClip>(\"{n}\"); }}")
    return out


PRAISES = ["GREAT", "AWESOME", "PERFECT", "HO HO HO", "VERY GOOD", "GORGEOUS", "INCREDIBLE", "FANTASTIC",
           "LEGENDARY", "BRILLIANT", "NICE", "WONDERFUL", "AMAZING", "EXCELLENT"]

# Frame scripts that do more than stop or go home, as methods named for what they do.
METHODS = {
    "stop_hide_terc": ("restWithMarkerHidden", "Rests on frame 1 with the marker `terc` hidden.",
                       ["    stop();", "    if (auto marker = terc()) marker->setVisible(false);"]),
    "remove_stop": ("leaveParent", "Leaves its parent by itself (the game never removes it) and stops.",
                    ["    if (auto holder = parent()) holder->removeChild(this);", "    stop();"]),
    "praise": ("showRandomPraise", "Draws the praise to show: the list built anew and shuffled, its first entry shown.",
               None),
}


def frame_ref(symbol, f):
    """A scripted frame as the code names it: the class's frame name where it has one, else the number."""
    for n, v in FRAMES.get(symbol, []):
        if v == f:
            return n
    return str(f)


def linkage(symbol, childlist, scripts, text):
    name = class_of(symbol)
    children = kids(childlist)
    has_text = any(k == T for _, k in children)
    renamed = name != symbol
    intro = (f"Symbol `{symbol}`: " + text[0].lower() + text[1:]) if renamed else text
    h = [comment(intro), "#pragma once", ""]
    if has_text:
        h.append('#include "runtime/display/TextField.h"')
    h.append('#include "runtime/timeline/MovieClip.h"')
    if name == "PraiseBanner":
        h.append('#include "runtime/value/Value.h"')
    h += ["", "namespace lark {", "", f"class {name} : public rt::MovieClip {{", "public:"]
    if symbol in FRAMES:
        h.append("    enum Frame { " + ", ".join(f"{n} = {v}" for n, v in FRAMES[symbol]) + " };")
        h.append("")
    h.append(f"    {name}();")
    acc = accessors(children)
    if acc:
        h.append("")
        h += acc
    if name == "PraiseBanner":
        h += ["",
              "    // The praises a pass draws from, built anew and shuffled on every pass (read by name as `words`).",
              "    rt::Value words;",
              "    // A coin toss for the array sort: -1 or 1, whatever it is given.",
              "    static double randomSort(const rt::Value& a, const rt::Value& b);"]
    if name == "Tile53":
        h += ["",
              "    // The word tower calls these on its tiles by name; a tile keeps no limit of its own.",
              "    void startLimit();",
              "    void stopLimit();"]
    methods = sorted({scripts[f] for f in scripts if scripts[f] in METHODS}, key=lambda a: METHODS[a][0])
    if methods:
        h.append("")
        for a in methods:
            h += [f"    // {METHODS[a][1]}", f"    void {METHODS[a][0]}();"]
    h += ["};", "", "}  // namespace lark", ""]

    c = [f'#include "shared/clips/{name}.h"', ""]
    if name == "PraiseBanner":
        c += ['#include "runtime/value/Array.h"', '#include "runtime/value/Math.h"', ""]
    c += ["namespace lark {", ""]
    regs = []
    for f in sorted(scripts):
        act, at = scripts[f], frame_ref(symbol, f)
        if act == "stop":
            regs.append(f"    addFrameScript({at}, [this] {{ stop(); }});")
        elif act == "goto1":
            home = frame_ref(symbol, 1)
            regs.append(f"    addFrameScript({at}, [this] {{ gotoAndStop({home}); }});")
        elif act in METHODS:
            regs.append(f"    addFrameScript({at}, [this] {{ {METHODS[act][0]}(); }});")
        else:
            raise SystemExit("unknown action " + act)
    if name == "PraiseBanner":
        regs.append('    expose("words", words);')
    if name == "Tile53":
        regs.append('    method("startLimit", [this](const rt::Args&) { return startLimit(), rt::Value(); });')
        regs.append('    method("stopLimit", [this](const rt::Args&) { return stopLimit(), rt::Value(); });')
    # Code creates a linkage clip by its class; a clip the document places binds to the symbol being made.
    base = "" if renamed else f' : rt::MovieClip("{symbol}")'
    if regs:
        c.append(f"{name}::{name}(){base} {{")
        c += regs
        c.append("}")
    else:
        c.append(f"{name}::{name}(){base} {{}}")
    for a in methods:
        c.append("")
        c.append(f"void {name}::{METHODS[a][0]}() {{")
        if a == "praise":
            items = ", ".join(f'"{p}"' for p in PRAISES)
            wrapped = textwrap.wrap(items, 76)
            c += ["    words = rt::Value::newArray({" + wrapped[0]] + ["                                 " + w for w in wrapped[1:]]
            c[-1] += "});"
            c += ["    words.asArray()->sort([](const rt::Value& a, const rt::Value& b) { return randomSort(a, b); });",
                  '    if (auto note = tf_note()) note->setText(words[0].toString() + "!");']
        else:
            c += METHODS[a][2]
        c.append("}")
    if name == "PraiseBanner":
        c += ["", "double PraiseBanner::randomSort(const rt::Value&, const rt::Value&) { return rt::Math::random() < 0.5 ? -1 : 1; }"]
    if name == "Tile53":
        c += ["", "void Tile53::startLimit() {}", "", "void Tile53::stopLimit() {}"]
    reg = f'RT_SYMBOL_AS({name}, "{symbol}");' if renamed else f"RT_SYMBOL({name});"
    c += ["", reg, "", "}  // namespace lark", ""]
    write(os.path.join(CLIPS, name + ".h"), "\n".join(h))
    write(os.path.join(CLIPS, name + ".cpp"), "\n".join(c))


def main():
    for entry in LINKAGE:
        if class_of(entry[0]) not in (None, "RestingClip"):
            linkage(*entry)


main()
