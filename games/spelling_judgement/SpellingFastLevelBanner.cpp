/*
 * Registers the level banner under its library symbol, writes the host game's level into
 * `tf_level` on frame 1 and stops on frame 69, so it plays once and rests.
 */
#include "games/spelling_judgement/SpellingFastLevelBanner.h"

#include "games/spelling_judgement/SpellingFastGame.h"

namespace lark {

RT_SYMBOL_AS(SpellingFastLevelBanner, "g59_Symbol5_1213");

SpellingFastLevelBanner::SpellingFastLevelBanner() {
    addFrameScript(1, [this] { showLevel(); });
    addFrameScript(69, [this] { stop(); });
}

void SpellingFastLevelBanner::showLevel() {
    auto tf = tf_level();
    auto game = host<SpellingFastGame>();
    // If either the text field or the host game is missing, the banner keeps its authored text.
    if (tf && game) tf->setText("LEVEL " + rt::Value(game->level).toString());
}

}  // namespace lark
