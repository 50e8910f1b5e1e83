// Game 13: the badge `btnMore` of the level panel's complete view. It rests on frame 1 until the game moves
// it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class Symbol16copy2_583 : public StopOnFrameClip {
public:
    Symbol16copy2_583() : StopOnFrameClip("Symbol16copy2_583", 1) {}

    std::string className() const override { return "Symbol16copy2_583"; }
};

}  // namespace lark
