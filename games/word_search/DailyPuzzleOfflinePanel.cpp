/*
 * Registers the offline panel under its symbol. On its first frame it stops and wires `btnClose`,
 * so that a press asks the hosting DailyPuzzleGame to close the panel.
 */
#include "games/word_search/DailyPuzzleOfflinePanel.h"

#include "games/word_search/DailyPuzzleGame.h"

namespace lark {

RT_SYMBOL_AS(DailyPuzzleOfflinePanel, "_42_Symbol32_901");

DailyPuzzleOfflinePanel::DailyPuzzleOfflinePanel() {
    addFrameScript(1, [this] {
        stop();
        if (auto b = child<rt::MovieClip>("btnClose")) {
            b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &DailyPuzzleOfflinePanel::closeOffline);
            b->buttonMode = true;
        }
    });
}

void DailyPuzzleOfflinePanel::closeOffline(rt::Event*) {
    // Does nothing when `host<DailyPuzzleGame>()` yields nothing.
    if (auto game = host<DailyPuzzleGame>()) game->closeOffline();
}

}  // namespace lark
