/*
 * Hides the child mc while the flash rests on its stopped first frame, and shows it again once
 * playback reaches frame 2.
 */
#include "games/word_search/WordCageAddFlash.h"

namespace lark {

RT_SYMBOL_AS(WordCageAddFlash, "g45_Symbol16_952");

WordCageAddFlash::WordCageAddFlash() {
    addFrameScript(1, [this] {
        stop();
        if (auto m = mc()) m->setVisible(false);
    });
    addFrameScript(2, [this] {
        if (auto m = mc()) m->setVisible(true);
    });
}

}  // namespace lark
