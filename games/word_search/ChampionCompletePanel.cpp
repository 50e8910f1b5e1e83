/*
 * Hooks the panel's end button on its first frame, so a press asks the parent's `game` to run
 * `showEnd`.
 */
#include "games/word_search/ChampionCompletePanel.h"

namespace lark {

RT_SYMBOL_AS(ChampionCompletePanel, "mcComplete_tch_1471");

ChampionCompletePanel::ChampionCompletePanel() { addFrameScript(1, [this] { frame1(); }); }

void ChampionCompletePanel::frame1() {
    if (auto b = btnEnd()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ChampionCompletePanel::endGame);
}

void ChampionCompletePanel::endGame(rt::Event*) {
    auto container = parent();
    // Once the panel has been removed it has no parent, and a press does nothing.
    if (!container) return;
    rt::Value(container).get("game").call("showEnd", {});
}

}  // namespace lark
