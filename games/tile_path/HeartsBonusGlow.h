// Symbol `Symbol128_758`: the glow of the hearts' bonus bar (`scaler.bc`). It rests on frame 1; sent to
// frame 2 and played, it loops frames 2 to 20 until the game sends it back to frame 1.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class HeartsBonusGlow : public rt::MovieClip {
public:
    enum Frame { kRest = 1, kLoopStart = 2, kLoopEnd = 20 };

    HeartsBonusGlow();
};

}  // namespace lark
