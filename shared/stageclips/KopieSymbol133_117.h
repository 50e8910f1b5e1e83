// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class KopieSymbol133_117 : public StopOnFrameClip {
public:
    KopieSymbol133_117() : StopOnFrameClip("KopieSymbol133_117", 1) {}

    std::string className() const override { return "KopieSymbol133_117"; }
};

}  // namespace lark
