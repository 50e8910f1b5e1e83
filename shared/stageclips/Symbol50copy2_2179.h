// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class Symbol50copy2_2179 : public StopOnFrameClip {
public:
    Symbol50copy2_2179() : StopOnFrameClip("Symbol50copy2_2179", 1) {}

    std::string className() const override { return "Symbol50copy2_2179"; }
};

}  // namespace lark
