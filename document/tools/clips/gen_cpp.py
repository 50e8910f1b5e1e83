#!/usr/bin/env python3
# Writes shared/clips/*.h/.cpp and shared/stageclips/*.h/.cpp from classes.py.
import os, sys, textwrap
sys.path.insert(0, os.path.dirname(__file__))
from classes import *

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
CLIPS = os.path.join(ROOT, "shared/clips")
STAGE = os.path.join(ROOT, "shared/stageclips")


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
        if k == T:
            out.append(f"    rt::TextFieldPtr {n}() const {{ return child<rt::TextField>(\"{n}\"); }}")
        else:
            out.append(f"    rt::MovieClipPtr {n}() const {{ return child<rt::MovieClip>(\"{n}\"); }}")
    return out


PRAISES = ["GREAT", "AWESOME", "PERFECT", "HO HO HO", "VERY GOOD", "GORGEOUS", "INCREDIBLE", "FANTASTIC",
           "LEGENDARY", "BRILLIANT", "NICE", "WONDERFUL", "AMAZING", "EXCELLENT"]


def linkage(name, childlist, scripts, text):
    children = kids(childlist)
    base = file_base(name)
    has_text = any(k == T for _, k in children)
    h = [comment(text), "#pragma once", "", "#include <string>", ""]
    if has_text:
        h.append('#include "runtime/display/TextField.h"')
    h.append('#include "runtime/timeline/MovieClip.h"')
    if name == "combomc":
        h.append('#include "runtime/value/Value.h"')
    h += ["", "namespace lark {", "", f"class {name} : public rt::MovieClip {{", "public:", f"    {name}();"]
    acc = accessors(children)
    if acc:
        h.append("")
        h += acc
    if name == "combomc":
        h += ["",
              "    // The praises frame 2 draws from, built anew and shuffled on every pass.",
              "    rt::Value words;",
              "    // A coin toss for the array sort: -1 or 1, whatever it is given.",
              "    static double randomSort(const rt::Value& a, const rt::Value& b);"]
    if name == "Tile53":
        h += ["",
              "    // The word tower calls these on its tiles; a tile keeps no limit of its own.",
              "    void startLimit();",
              "    void stopLimit();"]
    if scripts:
        h.append("")
        for f in sorted(scripts):
            h.append(f"    void frame{f}();")
    h += ["", f"    std::string className() const override {{ return \"{name}\"; }}", "};", "", "}  // namespace lark", ""]

    c = [f'#include "shared/clips/{base}.h"', ""]
    if name == "combomc":
        c += ['#include "runtime/value/Array.h"', '#include "runtime/value/Math.h"', ""]
    c += ["namespace lark {", ""]
    regs = [f"    addFrameScript({f}, [this] {{ frame{f}(); }});" for f in sorted(scripts)]
    if name == "combomc":
        regs.append('    expose("words", words);')
    if name == "Tile53":
        regs.append('    method("startLimit", [this](const rt::Args&) { return startLimit(), rt::Value(); });')
        regs.append('    method("stopLimit", [this](const rt::Args&) { return stopLimit(), rt::Value(); });')
    if regs:
        c.append(f'{name}::{name}() : rt::MovieClip("{name}") {{')
        c += regs
        c.append("}")
    else:
        c.append(f'{name}::{name}() : rt::MovieClip("{name}") {{}}')
    for f in sorted(scripts):
        act = scripts[f]
        c.append("")
        if act == "stop":
            c.append(f"void {name}::frame{f}() {{ stop(); }}")
        elif act == "goto1":
            c.append(f"void {name}::frame{f}() {{ gotoAndStop(1); }}")
        elif act == "stop_hide_terc":
            c += [f"void {name}::frame{f}() {{", "    stop();", "    if (auto marker = terc()) marker->setVisible(false);", "}"]
        elif act == "remove_stop":
            c += [f"void {name}::frame{f}() {{",
                  "    // The game never removes the pop-up itself.",
                  "    if (auto holder = parent()) holder->removeChild(this);",
                  "    stop();", "}"]
        elif act == "praise":
            items = ", ".join(f'"{p}"' for p in PRAISES)
            wrapped = textwrap.wrap(items, 76)
            c += [f"void {name}::frame{f}() {{",
                  "    words = rt::Value::newArray({" + wrapped[0]] + ["                                 " + w for w in wrapped[1:]]
            c[-1] += "});"
            c += ["    words.asArray()->sort([](const rt::Value& a, const rt::Value& b) { return randomSort(a, b); });",
                  '    if (auto note = tf_note()) note->setText(words[0].toString() + "!");', "}"]
        else:
            raise SystemExit("unknown action " + act)
    if name == "combomc":
        c += ["", "double combomc::randomSort(const rt::Value&, const rt::Value&) { return rt::Math::random() < 0.5 ? -1 : 1; }"]
    if name == "Tile53":
        c += ["", "void Tile53::startLimit() {}", "", "void Tile53::stopLimit() {}"]
    c += ["", f"RT_SYMBOL({name});", "", "}  // namespace lark", ""]
    write(os.path.join(CLIPS, base + ".h"), "\n".join(h))
    write(os.path.join(CLIPS, base + ".cpp"), "\n".join(c))


STAGE_NOTES = {
    "HH_Symbol3_2141": "A panel of the games' screens with its face `bc` and the button `btnGet`, resting on frame 1.",
    "KopieSymbol13332_wad_1843": "A panel of the games' screens with its button `mcSubmit`, resting on frame 1.",
    "KopieSymbol1333_wad_1833": "A panel of the games' screens with its button `mcSubmit`, resting on frame 1.",
    "Symbol59copy4_2184": "A colour swatch of the games' screens, its colour in `barva`, resting on frame 1.",
    "adasd_344": "A panel of the games' screens with its button `btnSub`, resting on frame 1.",
    "adasd_346": "A panel of the games' screens with its button `btnSub`, resting on frame 1.",
    "KopiebtnCon_conn_1698": "The next-level button of the connections panel, resting on frame 1 (frame 2 is its pointer-over look).",
    "KopiebtnSubm_conn_1699": "The submit button of the connections panel, resting on frame 1 (frame 2 is its pointer-over look).",
}


def stage_tiny(name, frame, note):
    base = file_base(name)
    children = kids(STAGE_CHILDREN.get(name, ""))
    has_text = any(k == T for _, k in children)
    h = [comment(note), "#pragma once", "", "#include <string>", ""]
    if has_text:
        h.append('#include "runtime/display/TextField.h"')
    h += ['#include "shared/stageclips/StopOnFrameClip.h"', "", "namespace lark {", "",
          f"class {name} : public StopOnFrameClip {{", "public:", f'    {name}() : StopOnFrameClip("{name}", {frame}) {{}}']
    acc = accessors(children)
    if acc:
        h.append("")
        h += acc
    h += ["", f'    std::string className() const override {{ return "{name}"; }}', "};", "", "}  // namespace lark", ""]
    c = [f'#include "shared/stageclips/{base}.h"', "", "namespace lark {", "", f"RT_SYMBOL({name});", "",
         "}  // namespace lark", ""]
    write(os.path.join(STAGE, base + ".h"), "\n".join(h))
    write(os.path.join(STAGE, base + ".cpp"), "\n".join(c))


def stage_loop(name):
    base = file_base(name)
    h = [comment("A looping animation of the games' screens. Its frame 35 carries a script that does nothing, so the "
                 "clip plays on and loops as an unscripted clip would."),
         "#pragma once", "", "#include <string>", "", '#include "runtime/timeline/MovieClip.h"', "",
         "namespace lark {", "", f"class {name} : public rt::MovieClip {{", "public:", f"    {name}();", "",
         "    void frame35();", "", f'    std::string className() const override {{ return "{name}"; }}', "};", "",
         "}  // namespace lark", ""]
    c = [f'#include "shared/stageclips/{base}.h"', "", "namespace lark {", "",
         f'{name}::{name}() : rt::MovieClip("{name}") {{', "    addFrameScript(35, [this] { frame35(); });", "}", "",
         f"void {name}::frame35() {{}}", "", f"RT_SYMBOL({name});", "", "}  // namespace lark", ""]
    write(os.path.join(STAGE, base + ".h"), "\n".join(h))
    write(os.path.join(STAGE, base + ".cpp"), "\n".join(c))


def main():
    for entry in LINKAGE:
        linkage(*entry)
    for name in STOP1:
        note = STAGE_NOTES.get(name, "A marker of the games' screens that rests on frame 1 until the game moves it.")
        stage_tiny(name, 1, note)
    for name, frame in STOP_LAST:
        stage_tiny(name, frame, f"A short animation of the games' screens: it plays once from frame 1 and holds its frame {frame}.")
    for name in LOOP35:
        stage_loop(name)


main()
