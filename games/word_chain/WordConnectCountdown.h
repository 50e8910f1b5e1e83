// Symbol `Symbol40copy2_366`: game 4's start countdown: the level sound on frames 2, 25 and 50 and the combo
// sound (from 70 ms) on frame 75 before the board starts, all through the root, so they respect the mute
// setting.
#pragma once

#include "games/word_chain/WordChainCountdown.h"

namespace lark {

class WordConnectCountdown : public WordChainCountdown {
public:
    enum SoundFrame { kFirstBeat = 2, kSecondBeat = 25, kThirdBeat = 50 };

    WordConnectCountdown();

    void beat();
};

}  // namespace lark
