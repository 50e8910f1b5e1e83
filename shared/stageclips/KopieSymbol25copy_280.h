// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class KopieSymbol25copy_280 : public StopOnFrameClip {
public:
    KopieSymbol25copy_280() : StopOnFrameClip("KopieSymbol25copy_280", 1) {}

    std::string className() const override { return "KopieSymbol25copy_280"; }
};

}  // namespace lark
