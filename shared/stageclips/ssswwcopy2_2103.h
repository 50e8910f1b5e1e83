// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class ssswwcopy2_2103 : public StopOnFrameClip {
public:
    ssswwcopy2_2103() : StopOnFrameClip("ssswwcopy2_2103", 1) {}

    std::string className() const override { return "ssswwcopy2_2103"; }
};

}  // namespace lark
