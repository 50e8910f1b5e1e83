/*
 * Drives the pause panel by frame: frame 1 rests and clears the game's `paused` flag, frame 2
 * wires the end dialog's three buttons, and frame 3 makes the whole panel one resume button that
 * forwards to the hosting game.
 */
#include "games/letter_building/WordManiaPausePanel.h"

#include "games/letter_building/WordManiaGame.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(WordManiaPausePanel, "Symbol33copy_497");

WordManiaPausePanel::WordManiaPausePanel() {
    addFrameScript(WordManiaGame::kPanelRest, [this] { rest(); });
    addFrameScript(WordManiaGame::kPanelEnd, [this] { wireDialog(); });
    addFrameScript(WordManiaGame::kPanelPause, [this] { wirePause(); });
}

void WordManiaPausePanel::rest() {
    stop();
    if (auto game = host<WordManiaGame>()) game->paused = 0;
}

void WordManiaPausePanel::wireDialog() {
    auto game = host<WordManiaGame>();
    // The Menu button goes straight to the root's `exit`, so it is wired only when a main timeline
    // is found.
    auto* root = MainTimeline::of(*this);
    if (auto b = btnYes(); b && game) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<TypedLettersGame*>(game.get()), &TypedLettersGame::finish);
        b->buttonMode = true;
    }
    if (auto b = btnNo()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordManiaPausePanel::goBack);
        b->buttonMode = true;
    }
    if (auto b = btnMenu(); b && root) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, root, &MainTimeline::exit);
        b->buttonMode = true;
    }
}

void WordManiaPausePanel::wirePause() {
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordManiaPausePanel::pauseGame);
    buttonMode = true;
}

void WordManiaPausePanel::pauseGame(rt::Event* e) {
    // The listener comes off before the game resumes, so later taps on the panel do nothing until
    // frame 3 wires it again.
    removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordManiaPausePanel::pauseGame);
    if (auto game = host<WordManiaGame>()) game->pauseGame(e);
}

// Going to frame 1 lets that frame's script clear `paused`.
void WordManiaPausePanel::goBack(rt::Event*) { gotoAndStop(rt::Value(WordManiaGame::kPanelRest)); }

}  // namespace lark
