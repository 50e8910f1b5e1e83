// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class KopieSymbol154_150_1579 : public StopOnFrameClip {
public:
    KopieSymbol154_150_1579() : StopOnFrameClip("KopieSymbol154_150_1579", 1) {}

    std::string className() const override { return "KopieSymbol154_150_1579"; }
};

}  // namespace lark
