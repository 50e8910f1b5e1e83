// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class KopieSymbol1343_tc_2286 : public StopOnFrameClip {
public:
    KopieSymbol1343_tc_2286() : StopOnFrameClip("KopieSymbol1343_tc_2286", 1) {}

    std::string className() const override { return "KopieSymbol1343_tc_2286"; }
};

}  // namespace lark
