// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class dsfdsffcopy4_540 : public StopOnFrameClip {
public:
    dsfdsffcopy4_540() : StopOnFrameClip("dsfdsffcopy4_540", 1) {}

    std::string className() const override { return "dsfdsffcopy4_540"; }
};

}  // namespace lark
