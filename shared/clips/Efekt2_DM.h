// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// The diamond mine's message overlay. It rests empty on frame 71; "nodigs" (72) and "nomovescomplete" (73)
// hold their message, while "complete", "gameComplete" and "nomoves" show theirs and run back to the empty
// rest.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Efekt2_DM : public rt::MovieClip {
public:
    Efekt2_DM();

    void frame71();
    void frame72();
    void frame73();

    std::string className() const override { return "Efekt2_DM"; }
};

}  // namespace lark
