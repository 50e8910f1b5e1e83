// Game 13: a heart of the level (`l0` to `l4`). It rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class Symbol5copy4_575 : public StopOnFrameClip {
public:
    Symbol5copy4_575() : StopOnFrameClip("Symbol5copy4_575", 1) {}

    std::string className() const override { return "Symbol5copy4_575"; }
};

}  // namespace lark
