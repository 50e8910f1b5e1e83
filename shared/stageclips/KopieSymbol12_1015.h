// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class KopieSymbol12_1015 : public StopOnFrameClip {
public:
    KopieSymbol12_1015() : StopOnFrameClip("KopieSymbol12_1015", 1) {}

    std::string className() const override { return "KopieSymbol12_1015"; }
};

}  // namespace lark
