/*
 * Binds the tile to its symbol; on frame 1 the tile hands itself to a hosting WORD MANIA game, if
 * there is one.
 */
#include "games/letter_building/WordManiaLetter.h"

#include "games/letter_building/WordManiaGame.h"

namespace lark {

RT_SYMBOL_AS(WordManiaLetter, "Letter_476");

WordManiaLetter::WordManiaLetter() {
    addFrameScript(1, [this] {
        if (auto game = host<WordManiaGame>()) game->initLetter(std::static_pointer_cast<rt::MovieClip>(shared()));
    });
}

}  // namespace lark
