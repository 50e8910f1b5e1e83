// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class Mark_2292 : public StopOnFrameClip {
public:
    Mark_2292() : StopOnFrameClip("Mark_2292", 1) {}

    std::string className() const override { return "Mark_2292"; }
};

}  // namespace lark
