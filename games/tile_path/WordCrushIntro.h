// Symbol `Symbol40_321`: game 1's count-down intro, the host's `lvlInfo`. It rests on frame 1; played from
// frame 2 it beats `LevelSound` three times (frames 2, 21 and 41), then on frame 61 plays `BonusSound`, starts
// the board's clock (`startLimit`) and comes back to rest. Frame 90 also comes back to frame 1.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class WordCrushIntro : public rt::MovieClip {
public:
    enum Frame { kRest = 1, kFirstBeat = 2, kSecondBeat = 21, kThirdBeat = 41, kStart = 61, kLast = 90 };

    WordCrushIntro();

    void beat();
    void startBoard();
    void rest();
};

}  // namespace lark
