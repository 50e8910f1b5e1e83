// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// The praise and level banner of the swap-and-match game. Three one-shot parts, each ending back on the
// resting frame 1: a praise from frame 2, a wrong swap from frame 28 and the level banner from "level".
#pragma once

#include <string>

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Value.h"

namespace lark {

class combomc : public rt::MovieClip {
public:
    combomc();

    rt::TextFieldPtr tf_note() const { return child<rt::TextField>("tf_note"); }

    // The praises frame 2 draws from, built anew and shuffled on every pass.
    rt::Value words;
    // A coin toss for the array sort: -1 or 1, whatever it is given.
    static double randomSort(const rt::Value& a, const rt::Value& b);

    void frame1();
    void frame2();
    void frame25();
    void frame47();
    void frame84();

    std::string className() const override { return "combomc"; }
};

}  // namespace lark
