// Symbol `Symbol20sss_1797`: the intro `ccc` of the words-and-cards start frame. It rests on frame 1; played
// from frame 2 it runs its animation and on its last frame (53) sends the game to its level frame ("game").
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class WordsAndCardsIntro : public rt::MovieClip {
public:
    static constexpr int kLastFrame = 53;
    WordsAndCardsIntro();
};

}  // namespace lark
