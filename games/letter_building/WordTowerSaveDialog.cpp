/*
 * Wires the continue-or-new dialog on frame 1 and passes each choice to the hosting tower game,
 * setting its saved flag before calling it.
 */
#include "games/letter_building/WordTowerSaveDialog.h"

#include "games/letter_building/LetterGameClips.h"
#include "games/letter_building/WordTowerGame.h"

namespace lark {

RT_SYMBOL_AS(WordTowerSaveDialog, "WORDTOWER_savedialog_1123");

WordTowerSaveDialog::WordTowerSaveDialog() : SaveGameDialog("wordtower_score") {
    // The tower's own answers replace the common ones; frame 1 does not stop the clip.
    addFrameScript(1, [this] { wireButtons(); });
}

void WordTowerSaveDialog::wireButtons() {
    if (auto b = btn1()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordTowerSaveDialog::loadGame);
    if (auto b = btn2()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordTowerSaveDialog::newGame);
}

// Without a hosting game, the dialog only hides.
void WordTowerSaveDialog::loadGame(rt::Event*) {
    setVisible(false);
    auto game = rt::DisplayObject::host<WordTowerGame>();
    if (!game) return;
    game->saved = rt::Value(true);
    game->loadGame();
}

// The stored tower is discarded before the fresh tower starts.
void WordTowerSaveDialog::newGame(rt::Event*) {
    setVisible(false);
    discardSave();
    startAfresh();
}

void WordTowerSaveDialog::startAfresh() {
    LetterGameClips::showMute(*this, true);
    auto game = rt::DisplayObject::host<WordTowerGame>();
    if (!game) return;
    game->saved = rt::Value(false);
    game->generateFirst();
}

}  // namespace lark
