/*
 * Dialog that wires its three buttons when its first frame runs: continue and new game call the
 * hosting SpellingFastGame's loadLevel and realStart, and the menu button sends the root to
 * "menu".
 */
#include "games/spelling_judgement/SpellingFastContinueDialog.h"

#include "games/spelling_judgement/SpellingFastGame.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(SpellingFastContinueDialog, "g59_mcSaveee_1189");

SpellingFastContinueDialog::SpellingFastContinueDialog() { addFrameScript(1, [this] { wireButtons(); }); }

void SpellingFastContinueDialog::wireButtons() {
    auto game = host<SpellingFastGame>();
    auto cont = btnContinue();
    auto fresh = btnNew();
    auto menu = btnMenu();
    // Without a hosting game the first two buttons get no listener, but they still show the hand
    // cursor.
    if (cont && game) cont->addEventListener(rt::MouseEvent::MOUSE_DOWN, game.get(), &SpellingFastGame::loadLevel);
    if (fresh && game) fresh->addEventListener(rt::MouseEvent::MOUSE_DOWN, game.get(), &SpellingFastGame::realStart);
    if (menu) menu->addEventListener(rt::MouseEvent::MOUSE_UP, this, &SpellingFastContinueDialog::exit);
    for (const auto& b : {cont, fresh, menu})
        if (b) b->buttonMode = true;
}

void SpellingFastContinueDialog::exit(rt::Event&) {
    if (auto* root = MainTimeline::of(*this)) root->gotoAndStop(rt::Value("menu"));
}

}  // namespace lark
