/*
 * Registers the refresh clip. Frame kResting stops the timeline, and frame kRefresh wires
 * `btnRefresh`, so that a press makes the hosting DailyPuzzleGame load its entries again.
 */
#include "games/word_search/DailyPuzzleRefresh.h"

#include "games/word_search/DailyPuzzleGame.h"

namespace lark {

RT_SYMBOL_AS(DailyPuzzleRefresh, "_42_Symbol26_894");

DailyPuzzleRefresh::DailyPuzzleRefresh() {
    addFrameScript(kResting, [this] { stop(); });
    addFrameScript(kRefresh, [this] {
        if (auto b = child<rt::MovieClip>("btnRefresh")) {
            b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &DailyPuzzleRefresh::ref);
            b->buttonMode = true;
        }
    });
}

void DailyPuzzleRefresh::ref(rt::Event*) {
    if (auto game = host<DailyPuzzleGame>()) game->loadEntries();
}

}  // namespace lark
