// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class KopieSymbol22_1019 : public StopOnFrameClip {
public:
    KopieSymbol22_1019() : StopOnFrameClip("KopieSymbol22_1019", 1) {}

    std::string className() const override { return "KopieSymbol22_1019"; }
};

}  // namespace lark
