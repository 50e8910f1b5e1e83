/*
 * Only frame 11 has a script. It rewinds the parent and never stops this clip.
 */
#include "shared/stageclips/easdsadd_65_66_705.h"

namespace lark {

easdsadd_65_66_705::easdsadd_65_66_705() : rt::MovieClip("easdsadd_65_66_705") {
    addFrameScript(11, [this] { frame11(); });
}

void easdsadd_65_66_705::frame11() {
    // With no parent, or a parent that is not a MovieClip, the cast yields null and nothing
    // happens.
    if (auto host = std::dynamic_pointer_cast<rt::MovieClip>(parent())) host->gotoAndStop(1);
}

RT_SYMBOL(easdsadd_65_66_705);

}  // namespace lark
