// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class Mark_2270 : public StopOnFrameClip {
public:
    Mark_2270() : StopOnFrameClip("Mark_2270", 1) {}

    std::string className() const override { return "Mark_2270"; }
};

}  // namespace lark
