// Symbol `Kopieg59_Symbol6copy4_art_1745`: the feedback clip `mcTick` of the gap-sentence games, with the
// animations "correct" and "wrong". It rests on frame 1; at its last frame it holds there while its game takes
// no taps (the sentence is solved: the tick stays until the next sentence sends it back) and otherwise returns
// to frame 1 (after a wrong tap).
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class GapAnswerTick : public rt::MovieClip {
public:
    enum Frame { kResting = 1, kLast = 29 };

    GapAnswerTick();

    void holdOrRewind();  // frame 29
};

}  // namespace lark
