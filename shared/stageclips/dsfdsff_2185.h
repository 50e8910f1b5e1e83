// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class dsfdsff_2185 : public StopOnFrameClip {
public:
    dsfdsff_2185() : StopOnFrameClip("dsfdsff_2185", 1) {}

    std::string className() const override { return "dsfdsff_2185"; }
};

}  // namespace lark
