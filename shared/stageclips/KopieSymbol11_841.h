// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class KopieSymbol11_841 : public StopOnFrameClip {
public:
    KopieSymbol11_841() : StopOnFrameClip("KopieSymbol11_841", 1) {}

    std::string className() const override { return "KopieSymbol11_841"; }
};

}  // namespace lark
