/*
 * Registers the word review and wires its close button on frame 1. The result panels move it into
 * view, and closing moves it out again.
 */
#include "games/spelling_judgement/SpellingFastWordReview.h"

namespace lark {

RT_SYMBOL_AS(SpellingFastWordReview, "g59_mcwords_1214");

SpellingFastWordReview::SpellingFastWordReview() { addFrameScript(1, [this] { wireClose(); }); }

void SpellingFastWordReview::wireClose() {
    if (auto btn = btnOver()) {
        // This listens on release, while the result panels' buttons act on press.
        btn->addEventListener(rt::MouseEvent::MOUSE_UP, this, &SpellingFastWordReview::closeWords);
        btn->buttonMode = true;
    }
}

// At y -3000 the panel lies far outside the visible stage.
void SpellingFastWordReview::closeWords(rt::Event&) { setY(kHiddenY); }

}  // namespace lark
