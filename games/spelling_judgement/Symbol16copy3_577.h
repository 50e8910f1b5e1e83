// Game 13: the level panel's pre-load bar `scaler`. It rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class Symbol16copy3_577 : public StopOnFrameClip {
public:
    Symbol16copy3_577() : StopOnFrameClip("Symbol16copy3_577", 1) {}

    std::string className() const override { return "Symbol16copy3_577"; }
};

}  // namespace lark
