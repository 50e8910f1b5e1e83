/*
 * Declares ParentRewindingFlash as symbol easdsadd_65_66_705; its frame-11 script casts the parent
 * to a MovieClip and stops that clip on frame 1.
 */
#include "shared/stageclips/ParentRewindingFlash.h"

namespace lark {

RT_SYMBOL_AS(ParentRewindingFlash, "easdsadd_65_66_705");

ParentRewindingFlash::ParentRewindingFlash() { addFrameScript(kRewindParent, [this] { rewindParent(); }); }

void ParentRewindingFlash::rewindParent() {
    if (auto host = std::dynamic_pointer_cast<rt::MovieClip>(parent())) host->gotoAndStop(1);
}

}  // namespace lark
