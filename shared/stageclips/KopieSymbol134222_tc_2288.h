// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class KopieSymbol134222_tc_2288 : public StopOnFrameClip {
public:
    KopieSymbol134222_tc_2288() : StopOnFrameClip("KopieSymbol134222_tc_2288", 1) {}

    std::string className() const override { return "KopieSymbol134222_tc_2288"; }
};

}  // namespace lark
