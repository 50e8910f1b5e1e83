// Symbols `g59_Symbol1_1203` and `g59_Symbol7copy3_1204`: the "correct" and "wrong" animations of game 58's
// right/wrong marker `mcTick`. After their 15 frames they send the marker back to its empty rest frame, so
// the feedback clears itself.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class SpellingFastFeedbackAnimation : public rt::MovieClip {
public:
    SpellingFastFeedbackAnimation();
    void clearMarker();  // the last frame: the marker rests again
};

}  // namespace lark
