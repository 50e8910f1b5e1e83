/*
 * The frame 17 script stops this clip first, then rewinds the parent.
 */
#include "shared/stageclips/easdsaddcopy2_448.h"

namespace lark {

easdsaddcopy2_448::easdsaddcopy2_448() : rt::MovieClip("easdsaddcopy2_448") {
    addFrameScript(17, [this] { frame17(); });
}

void easdsaddcopy2_448::frame17() {
    stop();
    // With no parent, or a parent that is not a MovieClip, the cast gives null and only the stop
    // applies.
    if (auto host = std::dynamic_pointer_cast<rt::MovieClip>(parent())) host->gotoAndStop(1);
}

RT_SYMBOL(easdsaddcopy2_448);

}  // namespace lark
