// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class Symbol2copyss_2252 : public StopOnFrameClip {
public:
    Symbol2copyss_2252() : StopOnFrameClip("Symbol2copyss_2252", 1) {}

    std::string className() const override { return "Symbol2copyss_2252"; }
};

}  // namespace lark
