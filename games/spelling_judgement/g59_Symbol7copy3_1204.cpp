/*
 * Frame scripts for the "wrong" animation: on frame 15 it sends its parent clip to frame 1 and
 * stops it.
 */
#include "games/spelling_judgement/g59_Symbol7copy3_1204.h"

namespace lark {

RT_SYMBOL(g59_Symbol7copy3_1204);

g59_Symbol7copy3_1204::g59_Symbol7copy3_1204() { addFrameScript(15, [this] { frame15(); }); }

void g59_Symbol7copy3_1204::frame15() {
    // Does nothing when there is no parent or the parent is not a MovieClip.
    if (auto marker = std::dynamic_pointer_cast<rt::MovieClip>(parent())) marker->gotoAndStop(rt::Value(1));
}

}  // namespace lark
