/*
 * Wires game 9's end panel: frame 1 just stops, and frame 2 wires Yes to the game's `finish`, No
 * to `goBack` and Menu to the root's `exit`, and hands `btnMore` to the root.
 */
#include "games/letter_building/WordFloodEndPanel.h"

#include "games/letter_building/WordFloodGame.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(WordFloodEndPanel, "Symbol33_466");

WordFloodEndPanel::WordFloodEndPanel() {
    addFrameScript(kRest, [this] { stop(); });
    addFrameScript(kDialog, [this] { wireDialog(); });
}

void WordFloodEndPanel::wireDialog() {
    auto game = host<WordFloodGame>();
    auto* root = MainTimeline::of(*this);
    if (auto b = btnYes(); b && game) {
        // `finish` is reached through the base class, where it is declared.
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<TypedLettersGame*>(game.get()), &TypedLettersGame::finish);
        b->buttonMode = true;
    }
    if (auto b = btnNo()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordFloodEndPanel::goBack);
        b->buttonMode = true;
    }
    if (auto b = btnMenu(); b && root) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, root, &MainTimeline::exit);
        b->buttonMode = true;
    }
    if (root) root->initMore(rt::Value(btnMore()));
}

void WordFloodEndPanel::goBack(rt::Event*) {
    if (auto game = host<WordFloodGame>()) {
        auto tf = game->tf_points();
        // No resumes the game unless the pause button had paused it, which shows as "PAUSED" in
        // `tf_points`.
        if (!(tf && tf->text() == "PAUSED")) game->paused = false;
    }
    gotoAndStop(rt::Value(kRest));
}

}  // namespace lark
