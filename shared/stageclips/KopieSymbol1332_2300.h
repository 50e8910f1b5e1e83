// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class KopieSymbol1332_2300 : public StopOnFrameClip {
public:
    KopieSymbol1332_2300() : StopOnFrameClip("KopieSymbol1332_2300", 1) {}

    std::string className() const override { return "KopieSymbol1332_2300"; }
};

}  // namespace lark
