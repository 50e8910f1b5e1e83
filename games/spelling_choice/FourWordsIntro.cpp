/*
 * Stops the intro on its last frame and starts the host FourWordsGame; without such a host it only
 * stops.
 */
#include "games/spelling_choice/FourWordsIntro.h"

#include "games/spelling_choice/FourWordsGame.h"

namespace lark {

RT_SYMBOL_AS(FourWordsIntro, "Symbol2copy23_656");

FourWordsIntro::FourWordsIntro() { addFrameScript(kStartsGame, [this] { startGame(); }); }

void FourWordsIntro::startGame() {
    stop();
    if (auto game = host<FourWordsGame>()) game->startGame();
}

}  // namespace lark
