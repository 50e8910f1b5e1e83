// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class HH_Symbol10_2142 : public StopOnFrameClip {
public:
    HH_Symbol10_2142() : StopOnFrameClip("HH_Symbol10_2142", 1) {}

    std::string className() const override { return "HH_Symbol10_2142"; }
};

}  // namespace lark
