// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class MarkSS_2308 : public StopOnFrameClip {
public:
    MarkSS_2308() : StopOnFrameClip("MarkSS_2308", 1) {}

    std::string className() const override { return "MarkSS_2308"; }
};

}  // namespace lark
