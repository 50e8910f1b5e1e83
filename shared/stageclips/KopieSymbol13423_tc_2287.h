// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class KopieSymbol13423_tc_2287 : public StopOnFrameClip {
public:
    KopieSymbol13423_tc_2287() : StopOnFrameClip("KopieSymbol13423_tc_2287", 1) {}

    std::string className() const override { return "KopieSymbol13423_tc_2287"; }
};

}  // namespace lark
