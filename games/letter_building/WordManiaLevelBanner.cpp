/*
 * Writes the level banner's texts when its play reaches frame 2, reading the hosting game's mode,
 * level and clock; frame 1 holds the banner still, and with no hosting game frame 2 writes
 * nothing.
 */
#include "games/letter_building/WordManiaLevelBanner.h"

#include "games/letter_building/LetterGameClips.h"
#include "games/letter_building/WordManiaGame.h"
#include "shared/stageclips/ClipAccess.h"

namespace lark {

RT_SYMBOL_AS(WordManiaLevelBanner, "Symbol27copy_496");

WordManiaLevelBanner::WordManiaLevelBanner() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] { writeTexts(); });
}

void WordManiaLevelBanner::writeTexts() {
    auto game = host<WordManiaGame>();
    if (!game) return;
    if (game->gameMode == 1) {
        setTextIf(tf_level(), "LEVEL " + LetterGameClips::number(game->level));
        // The seconds are the clock field's current text, not `limit`; an absent field gives just
        // " SECONDS".
        setTextIf(tf_limit(), (game->tf_time() ? game->tf_time()->text() : std::string()) + " SECONDS");
    } else if (game->gameMode == 2) {
        setTextIf(tf_level(), "TIME ATTACK");
    } else if (game->gameMode == 3) {
        setTextIf(tf_level(), "FAST GAME");
    }
}

}  // namespace lark
