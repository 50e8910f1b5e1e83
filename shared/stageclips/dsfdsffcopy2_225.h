// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class dsfdsffcopy2_225 : public StopOnFrameClip {
public:
    dsfdsffcopy2_225() : StopOnFrameClip("dsfdsffcopy2_225", 1) {}

    std::string className() const override { return "dsfdsffcopy2_225"; }
};

}  // namespace lark
