// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A short animation of the games' screens: it plays once from frame 1 and holds its frame 11.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class easdsaddcopy4_733 : public StopOnFrameClip {
public:
    easdsaddcopy4_733() : StopOnFrameClip("easdsaddcopy4_733", 11) {}

    std::string className() const override { return "easdsaddcopy4_733"; }
};

}  // namespace lark
