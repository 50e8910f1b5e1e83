/*
 * On frame 15, sends the parent clip back to frame 1 and stops it, so the feedback it plays clears
 * itself.
 */
#include "games/spelling_judgement/g59_Symbol1_1203.h"

namespace lark {

RT_SYMBOL(g59_Symbol1_1203);

g59_Symbol1_1203::g59_Symbol1_1203() { addFrameScript(15, [this] { frame15(); }); }

void g59_Symbol1_1203::frame15() {
    // Does nothing when there is no parent or the parent is not a MovieClip.
    if (auto marker = std::dynamic_pointer_cast<rt::MovieClip>(parent())) marker->gotoAndStop(rt::Value(1));
}

}  // namespace lark
