// Symbol `Symbol16copy2_566`: game 12's round intro bar, the child `scaler` of the message panel's intro frame.
// It plays from its first frame each time the panel arrives there and, at its last frame, starts the round.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class SpellingCheckRoundIntro : public rt::MovieClip {
public:
    SpellingCheckRoundIntro();
    // The bar has run: the game's round begins (its clock starts and the words show).
    void startRound();
};

}  // namespace lark
