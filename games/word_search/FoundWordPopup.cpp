/*
 * A popup clip whose timeline does the work. It stops on its rest frame, writes the
 * ThemedLevelsGame's `foundW` into `c.tf` on the show frame, and jumps back to rest on the end
 * frame.
 */
#include "games/word_search/FoundWordPopup.h"

#include "games/word_search/ThemedLevelsGame.h"

namespace lark {

RT_SYMBOL_AS(FoundWordPopup, "Symbol9_ftw_1526");

FoundWordPopup::FoundWordPopup() {
    addFrameScript(kRest, [this] { stop(); });
    addFrameScript(kShow, [this] { showWord(); });
    addFrameScript(kEnd, [this] { gotoAndStop(rt::Value(kRest)); });
}

rt::TextFieldPtr FoundWordPopup::wordField() const {
    auto c = child<rt::MovieClip>("c");
    // Null when either `c` or its `tf` is missing, so `showWord` then writes nothing.
    return c ? c->child<rt::TextField>("tf") : nullptr;
}

void FoundWordPopup::showWord() {
    auto game = host<ThemedLevelsGame>();
    if (auto field = wordField(); game && field) field->setText(game->foundW);
}

}  // namespace lark
