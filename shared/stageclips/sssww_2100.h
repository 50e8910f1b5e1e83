// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class sssww_2100 : public StopOnFrameClip {
public:
    sssww_2100() : StopOnFrameClip("sssww_2100", 1) {}

    std::string className() const override { return "sssww_2100"; }
};

}  // namespace lark
