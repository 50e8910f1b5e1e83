// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class bc_571 : public StopOnFrameClip {
public:
    bc_571() : StopOnFrameClip("bc_571", 1) {}

    std::string className() const override { return "bc_571"; }
};

}  // namespace lark
