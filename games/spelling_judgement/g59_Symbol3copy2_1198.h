// A heart of game 58's lives display (mcLives.l0 to l2); it rests on its one frame.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class g59_Symbol3copy2_1198 : public StopOnFrameClip {
public:
    g59_Symbol3copy2_1198() : StopOnFrameClip("g59_Symbol3copy2_1198", 1) {}
    std::string className() const override { return "g59_Symbol3copy2_1198"; }
};

}  // namespace lark
