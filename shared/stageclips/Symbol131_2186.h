// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class Symbol131_2186 : public StopOnFrameClip {
public:
    Symbol131_2186() : StopOnFrameClip("Symbol131_2186", 1) {}

    std::string className() const override { return "Symbol131_2186"; }
};

}  // namespace lark
