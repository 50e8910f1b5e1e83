/*
 * Each scripted frame calls into the hosting WordMasterGame or returns the banner to its own rest
 * frame, so the banner's play both paces the countdown and routes a press on `cc` to the game's
 * `submitWord`.
 */
#include "games/letter_building/WordMasterBanner.h"

#include "games/letter_building/LetterGameClips.h"
#include "games/letter_building/WordMasterGame.h"
#include "shared/sounds/Tick.h"

namespace lark {

RT_SYMBOL_AS(WordMasterBanner, "Symbol8_387");

WordMasterBanner::WordMasterBanner() {
    addFrameScript(kRest, [this] { stop(); });
    for (int f : {2, 25, 49}) addFrameScript(f, [this] { tick(); });
    addFrameScript(kRoundStart, [this] { startRound(); });
    // The last frames of both the countdown and the found animation jump back to frame 1 and stop,
    // so the banner never plays on into the next section.
    addFrameScript(kCountdownEnd, [this] { rest(); });
    addFrameScript(kFoundEnd, [this] { rest(); });
    addFrameScript(kPress, [this] { wireSubmit(); });
}

void WordMasterBanner::tick() { LetterGameClips::play<Tick>(*this, 1); }

void WordMasterBanner::startRound() {
    if (auto game = host<WordMasterGame>()) game->initGame();
}

void WordMasterBanner::rest() { gotoAndStop(rt::Value(kRest)); }

void WordMasterBanner::wireSubmit() {
    if (auto b = cc()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordMasterBanner::submit);
        b->buttonMode = true;
    }
}

void WordMasterBanner::submit(rt::Event* e) {
    if (auto game = host<WordMasterGame>()) game->submitWord(e);
}

}  // namespace lark
