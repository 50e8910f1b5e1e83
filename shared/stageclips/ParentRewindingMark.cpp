/*
 * Declares ParentRewindingMark as symbol easdsaddcopy2_448; on frame kShown it stops itself and
 * rewinds its parent clip.
 */
#include "shared/stageclips/ParentRewindingMark.h"

namespace lark {

RT_SYMBOL_AS(ParentRewindingMark, "easdsaddcopy2_448");

ParentRewindingMark::ParentRewindingMark() { addFrameScript(kShown, [this] { stopAndRewindParent(); }); }

void ParentRewindingMark::stopAndRewindParent() {
    stop();
    // Skipped when the parent is absent or not a MovieClip.
    if (auto host = std::dynamic_pointer_cast<rt::MovieClip>(parent())) host->gotoAndStop(1);
}

}  // namespace lark
