// Game 58's right/wrong marker (mcTick): it rests on frame 1 until the game sends it to "correct" or
// "wrong"; the animation there brings it back.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class g59_Symbol31_1208 : public StopOnFrameClip {
public:
    g59_Symbol31_1208() : StopOnFrameClip("g59_Symbol31_1208", 1) {}
    std::string className() const override { return "g59_Symbol31_1208"; }
};

}  // namespace lark
