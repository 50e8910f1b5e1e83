// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class dsfdsffcopy_210 : public StopOnFrameClip {
public:
    dsfdsffcopy_210() : StopOnFrameClip("dsfdsffcopy_210", 1) {}

    std::string className() const override { return "dsfdsffcopy_210"; }
};

}  // namespace lark
