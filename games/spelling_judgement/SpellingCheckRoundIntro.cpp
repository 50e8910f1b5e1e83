#include "games/spelling_judgement/SpellingCheckRoundIntro.h"

#include "games/spelling_judgement/SpellingCheckGame.h"

namespace lark {

RT_SYMBOL_AS(SpellingCheckRoundIntro, "Symbol16copy2_566");

SpellingCheckRoundIntro::SpellingCheckRoundIntro() { addFrameScript(45, [this] { startRound(); }); }

void SpellingCheckRoundIntro::startRound() {
    // startLimit takes the panel off its intro frame, which removes this bar while its script still runs.
    auto keep = sharedIfOwned();
    if (auto game = host<SpellingCheckGame>()) game->startLimit();
    stop();
}

}  // namespace lark
