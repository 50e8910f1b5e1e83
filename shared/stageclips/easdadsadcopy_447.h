// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class easdadsadcopy_447 : public StopOnFrameClip {
public:
    easdadsadcopy_447() : StopOnFrameClip("easdadsadcopy_447", 1) {}

    std::string className() const override { return "easdadsadcopy_447"; }
};

}  // namespace lark
