// Game 13: the level bar `scaler`; its frame 2 is the look of the bar bonus. It rests on frame 1 until the
// game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class Scaler_574 : public StopOnFrameClip {
public:
    Scaler_574() : StopOnFrameClip("Scaler_574", 1) {}

    std::string className() const override { return "Scaler_574"; }
};

}  // namespace lark
