// Symbol `btnAns_717`: an answer flash over a panel. It rests on frame 1; played from frame 2 it flashes
// green up to frame 11, played from frame 12 it flashes red up to frame 20, and each run ends back on
// frame 1.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class AnswerFlash : public rt::MovieClip {
public:
    enum Frame { kRest = 1, kRightFlash = 2, kRightFlashEnd = 11, kWrongFlash = 12, kWrongFlashEnd = 20 };

    AnswerFlash();
};

}  // namespace lark
