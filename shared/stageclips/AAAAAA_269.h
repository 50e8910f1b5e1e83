// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A marker of the games' screens that rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class AAAAAA_269 : public StopOnFrameClip {
public:
    AAAAAA_269() : StopOnFrameClip("AAAAAA_269", 1) {}

    std::string className() const override { return "AAAAAA_269"; }
};

}  // namespace lark
