/*
 * Keeps the intro still on frame 1; when it reaches its last frame, it sends its host game, if
 * there is one, to the "game" level frame.
 */
#include "games/letter_building/WordsAndCardsIntro.h"

#include "games/letter_building/WordsAndCardsGame.h"

namespace lark {

RT_SYMBOL_AS(WordsAndCardsIntro, "Symbol20sss_1797");

WordsAndCardsIntro::WordsAndCardsIntro() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(kLastFrame, [this] {
        if (auto game = host<WordsAndCardsGame>()) game->gotoAndStop(rt::Value("game"));
    });
}

}  // namespace lark
