/*
 * Plays once, then on frame 47 stops and shows the root's mute button again.
 */
#include "games/letter_building/WorderMuteReturn.h"

#include "games/letter_building/LetterGameClips.h"

namespace lark {

RT_SYMBOL_AS(WorderMuteReturn, "Symbol60_worder_1426");

WorderMuteReturn::WorderMuteReturn() {
    addFrameScript(kLastFrame, [this] {
        stop();
        LetterGameClips::showMute(*this, true);
    });
}

}  // namespace lark
