// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class bcc_Symbol58_445 : public StopOnFrameClip {
public:
    bcc_Symbol58_445() : StopOnFrameClip("bcc_Symbol58_445", 1) {}

    std::string className() const override { return "bcc_Symbol58_445"; }
};

}  // namespace lark
