// Symbol `Symbol8copy4_584`: game 13's answer indicator `mcTick`. It rests on frame 1. Played from "wrong"
// (frame 2) it runs to frame 7, which puts it back to rest; played from "right" (after frame 7) it runs to its
// last frame and loops back to frame 1, where it stops again.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class SpellingChallengeAnswerMark : public rt::MovieClip {
public:
    static constexpr int kRestFrame = 1;

    SpellingChallengeAnswerMark();

    void rest();       // frame 1
    void endOfWrong(); // the last frame of "wrong": back to rest
};

}  // namespace lark
