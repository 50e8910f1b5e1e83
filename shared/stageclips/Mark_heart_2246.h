// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class Mark_heart_2246 : public StopOnFrameClip {
public:
    Mark_heart_2246() : StopOnFrameClip("Mark_heart_2246", 1) {}

    std::string className() const override { return "Mark_heart_2246"; }
};

}  // namespace lark
