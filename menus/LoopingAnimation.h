// Symbols `Symbol103_4`, `scaler_312`, `scalercopy_320`, `preloaderr_77` and `preloaderr_82`: an animation
// that plays through once and then loops from frame 2 to its last frame (its last frame's script goes back
// to frame 2 at once, so frame 1 and the last frame show only on the first pass). The document names the
// class ("class": "LoopingAnimation") and may give frames it rests on ("rests": [1] for the pulses that wait
// until something plays them).
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class LoopingAnimation : public rt::MovieClip {
public:
    LoopingAnimation();

    enum Frame { kLoopStart = 2 };
};

}  // namespace lark
