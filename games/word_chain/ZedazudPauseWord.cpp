/*
 * Registers the pause-word clip under its symbol; on frame 1 it writes one letter into each of its
 * five tiles, chosen by the root's language.
 */
#include "games/word_chain/ZedazudPauseWord.h"

#include "runtime/display/TextField.h"
#include "shared/stageclips/ClipAccess.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(ZedazudPauseWord, "Symbol65kopie7_535");

ZedazudPauseWord::ZedazudPauseWord() : rt::MovieClip("Symbol65kopie7_535") {
    addFrameScript(1, [this] { setLang(); });
}

void ZedazudPauseWord::setLang() {
    auto* root = MainTimeline::of(*this);
    const bool english = root && root->lang.toString() == "en";
    // Only the last two letters differ between languages, and a missing root counts as not
    // English.
    const char* letters[] = {"P", "A", "U", english ? "S" : "Z", english ? "E" : "A"};
    for (int n = 1; n <= 5; ++n)
        if (auto tile = letterTile(n)) setTextIf(tile->child<rt::TextField>("tf_letter"), letters[n - 1]);
}

}  // namespace lark
