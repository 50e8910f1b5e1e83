#include "games/spelling_judgement/SpellingFastFeedbackAnimation.h"

#include "games/spelling_judgement/SpellingFastGame.h"

namespace lark {

// One behaviour for both animations: the document names this class for each of them.
RT_SYMBOL(SpellingFastFeedbackAnimation);

SpellingFastFeedbackAnimation::SpellingFastFeedbackAnimation() { addFrameScript(15, [this] { clearMarker(); }); }

void SpellingFastFeedbackAnimation::clearMarker() {
    if (auto marker = std::dynamic_pointer_cast<rt::MovieClip>(parent()))
        marker->gotoAndStop(rt::Value(SpellingFastGame::kMarkerRestFrame));
}

}  // namespace lark
