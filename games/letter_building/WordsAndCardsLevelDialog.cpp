/*
 * Drives the level dialog's three buttons. Next reads its own frame to choose the next level, a
 * replay or the start frame. Submit sends the game's score to the root once, and Exit is wired
 * straight to the game's exitGame.
 */
#include "games/letter_building/WordsAndCardsLevelDialog.h"

#include "games/letter_building/LetterGameClips.h"
#include "games/letter_building/WordsAndCardsGame.h"
#include "shared/sounds/ClickSoundWS.h"

namespace lark {

RT_SYMBOL_AS(WordsAndCardsLevelDialog, "Symbol57_wad_1831");

namespace {
constexpr double kDialogClickVolume = 0.6;
constexpr double kSubmittedAlpha = 0.2;
}  // namespace

WordsAndCardsLevelDialog::WordsAndCardsLevelDialog() {
    addFrameScript(1, [this] {
        stop();
        wire();
    });
}

void WordsAndCardsLevelDialog::wire() {
    if (auto b = btnNext()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordsAndCardsLevelDialog::goNext);
    if (auto b = btnSubmit()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordsAndCardsLevelDialog::submit);
    // Exit is wired only when the host game is found, and its listener is the game itself rather
    // than the dialog.
    if (auto game = host<WordsAndCardsGame>(); game && btnExit())
        btnExit()->addEventListener(rt::MouseEvent::MOUSE_DOWN, game.get(), &WordsAndCardsGame::exitGame);
}

void WordsAndCardsLevelDialog::goNext(rt::Event*) {
    LetterGameClips::play<ClickSoundWS>(*this, kDialogClickVolume);
    auto game = host<WordsAndCardsGame>();
    if (!game) return;
    // The Next button's current frame picks the action; any other frame does nothing.
    switch (LetterGameClips::frameOf(btnNext())) {
    case kNextLevel:
        game->level += 1;
        game->gotoAndStop(rt::Value("next"));
        break;
    case kReplay:
        // A replay restores lastScore and keeps the level number, so the same level plays again
        // from that score.
        game->score = game->lastScore;
        game->gotoAndStop(rt::Value("next"));
        break;
    case kToStart:
        game->gotoAndStop(rt::Value(WordsAndCardsGame::kStart));
        break;
    default:
        break;
    }
}

void WordsAndCardsLevelDialog::submit(rt::Event*) {
    LetterGameClips::play<ClickSoundWS>(*this, kDialogClickVolume);
    auto game = host<WordsAndCardsGame>();
    if (auto* root = MainTimeline::of(*this); root && game) root->submit(rt::Value(game->score));
    // Submit is disabled even when no root or game was found; with its listener removed and its
    // alpha at 0.2, a second press sends nothing.
    disableSubmit();
}

void WordsAndCardsLevelDialog::disableSubmit(rt::Event*) {
    if (auto b = btnSubmit()) {
        b->setAlpha(kSubmittedAlpha);
        b->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordsAndCardsLevelDialog::submit);
    }
}

}  // namespace lark
