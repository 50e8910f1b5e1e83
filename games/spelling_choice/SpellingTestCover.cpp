/*
 * Makes the cover a one-tap target. On frame 1 it halts and listens for a press. The first press
 * removes that listener, hides the host game's word, sets its `hidden` clip, and moves the cover
 * on one frame.
 */
#include "games/spelling_choice/SpellingTestCover.h"

#include "games/spelling_choice/SpellingTestGame.h"

namespace lark {

RT_SYMBOL_AS(SpellingTestCover, "Symbol6copy6_609");

SpellingTestCover::SpellingTestCover() { addFrameScript(kCovering, [this] { waitForTap(); }); }

void SpellingTestCover::waitForTap() {
    stop();
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingTestCover::showO);
    buttonMode = true;
}

void SpellingTestCover::showO(rt::Event*) {
    removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingTestCover::showO);
    // Without a host game the word is left as it is, but the cover still advances.
    if (auto game = host<SpellingTestGame>()) {
        if (auto word = game->tf_word()) word->setVisible(false);
        if (auto cover = game->hidden()) cover->gotoAndStop(rt::Value(SpellingTestGame::kWordHidden));
    }
    nextFrame();
}

}  // namespace lark
