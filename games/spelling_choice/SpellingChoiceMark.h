// The right-or-wrong mark of games 15, 18 and 19, serving two symbols (their "class" in the document):
// `Symbol16copy5_617` (game 15's `mcTick` and `mcTick2`) and `Symbol16copy6_654` (the `mcTick` of games 18
// and 19). It rests on frame 1; played from "correct" it shows the right mark up to frame 10, played from
// "wrong" the wrong mark up to frame 20, and each run ends back on frame 1. A new run starts at once.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class SpellingChoiceMark : public rt::MovieClip {
public:
    enum Frame { kRest = 1, kRightEnd = 10, kWrongEnd = 20 };

    SpellingChoiceMark();
};

}  // namespace lark
