/*
 * Marks an accepted word as new or seen: frame 1 holds the button at rest, and frame 2 points its
 * child `info` at the matching frame.
 */
#include "games/letter_building/WordManiaSubmitButton.h"

#include <algorithm>

#include "games/letter_building/LetterGameClips.h"
#include "games/letter_building/WordManiaGame.h"

namespace lark {

RT_SYMBOL_AS(WordManiaSubmitButton, "Symbol3copy_492");

WordManiaSubmitButton::WordManiaSubmitButton() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] { showInfo(); });
}

void WordManiaSubmitButton::showInfo() {
    auto game = host<WordManiaGame>();
    if (!game) return;
    // A `word` already in the booked `a_words` gives kInfoFound (2); any other word gives kInfoNew
    // (1).
    const bool before = std::find(game->a_words.begin(), game->a_words.end(), game->word) != game->a_words.end();
    LetterGameClips::sendTo(info(), rt::Value(before ? WordManiaGame::kInfoFound : WordManiaGame::kInfoNew));
}

}  // namespace lark
