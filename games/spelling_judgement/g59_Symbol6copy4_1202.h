// The time bar of game 58 (the game's scaler); the game scales it, it rests on its one frame.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class g59_Symbol6copy4_1202 : public StopOnFrameClip {
public:
    g59_Symbol6copy4_1202() : StopOnFrameClip("g59_Symbol6copy4_1202", 1) {}
    std::string className() const override { return "g59_Symbol6copy4_1202"; }
};

}  // namespace lark
