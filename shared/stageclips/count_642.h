// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class count_642 : public StopOnFrameClip {
public:
    count_642() : StopOnFrameClip("count_642", 1) {}

    std::string className() const override { return "count_642"; }
};

}  // namespace lark
