/*
 * Stops the clip on frame 1 and, if longer, on its last.
 */
#include "shared/clips/LookClip.h"

namespace lark {

LookClip::LookClip() {
    addFrameScript(1, [this] { stop(); });
    if (totalFrames() > 1) addFrameScript(totalFrames(), [this] { stop(); });
}

RT_SYMBOL(LookClip);

}  // namespace lark
