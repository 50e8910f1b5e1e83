/*
 * Runs the count-down intro through frame scripts. Each of the three beat frames plays LevelSound
 * through the host, and the start frame plays BonusSound and starts the board's clock. The last
 * frame jumps back to the rest frame, which stops.
 */
#include "games/tile_path/WordCrushIntro.h"

#include "games/tile_path/WordCrushGame.h"
#include "games/tile_path/WordCrushHost.h"
#include "shared/sounds/BonusSound.h"
#include "shared/sounds/LevelSound.h"

namespace lark {

RT_SYMBOL_AS(WordCrushIntro, "Symbol40_321");

WordCrushIntro::WordCrushIntro() {
    addFrameScript(kRest, [this] { stop(); });
    addFrameScript(kFirstBeat, [this] { beat(); });
    addFrameScript(kSecondBeat, [this] { beat(); });
    addFrameScript(kThirdBeat, [this] { beat(); });
    addFrameScript(kStart, [this] { startBoard(); });
    addFrameScript(kLast, [this] { rest(); });
}

void WordCrushIntro::beat() {
    if (auto h = host<WordCrushHost>()) h->playSound(rt::Value(std::make_shared<LevelSound>()), rt::Value(1));
}

void WordCrushIntro::startBoard() {
    if (auto h = host<WordCrushHost>()) {
        h->playSound(rt::Value(std::make_shared<BonusSound>()), rt::Value(1));
        // The clock starts only if the host has a `game` child.
        if (auto board = h->game()) board->startLimit();
    }
    // Runs even without a host, so the intro still returns to rest.
    rest();
}

void WordCrushIntro::rest() { gotoAndStop(rt::Value(kRest)); }

}  // namespace lark
