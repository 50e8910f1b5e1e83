// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class MEMORYMC_1933 : public StopOnFrameClip {
public:
    MEMORYMC_1933() : StopOnFrameClip("MEMORYMC_1933", 1) {}

    std::string className() const override { return "MEMORYMC_1933"; }
};

}  // namespace lark
