/*
 * Makes each game 9 field cell stop on its first frame and register itself with the hosting flood
 * game as a drop place.
 */
#include "games/letter_building/WordFloodCell.h"

#include "games/letter_building/WordFloodGame.h"

namespace lark {

RT_SYMBOL_AS(WordFloodCell, "Symbol2copy10_458");

WordFloodCell::WordFloodCell() {
    addFrameScript(1, [this] {
        stop();
        if (auto game = host<WordFloodGame>()) game->initBc(std::static_pointer_cast<rt::MovieClip>(shared()));
    });
}

}  // namespace lark
