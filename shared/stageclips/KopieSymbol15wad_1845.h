// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class KopieSymbol15wad_1845 : public StopOnFrameClip {
public:
    KopieSymbol15wad_1845() : StopOnFrameClip("KopieSymbol15wad_1845", 1) {}

    std::string className() const override { return "KopieSymbol15wad_1845"; }
};

}  // namespace lark
