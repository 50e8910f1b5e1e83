/*
 * Binds the mark's frame scripts: frame 1 stops playback, and frame 7, the end of "wrong", jumps
 * back to rest.
 */
#include "games/spelling_judgement/SpellingChallengeAnswerMark.h"

namespace lark {

RT_SYMBOL_AS(SpellingChallengeAnswerMark, "Symbol8copy4_584");

SpellingChallengeAnswerMark::SpellingChallengeAnswerMark() {
    addFrameScript(1, [this] { rest(); });
    addFrameScript(7, [this] { endOfWrong(); });
}

void SpellingChallengeAnswerMark::rest() { stop(); }

void SpellingChallengeAnswerMark::endOfWrong() { gotoAndStop(rt::Value(kRestFrame)); }

}  // namespace lark
