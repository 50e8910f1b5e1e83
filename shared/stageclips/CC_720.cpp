#include "shared/stageclips/CC_720.h"

namespace lark {

CC_720::CC_720() : rt::MovieClip("CC_720") { addFrameScript(1, [this] { frame1(); }); }

void CC_720::frame1() {
    stop();
    auto top = root();
    if (!top) return;
    rt::Value mode = top->get("gameMode");
    // Loose comparisons: a missing or non-numeric mode is neither, and the caption stays on frame 1.
    if (rt::greaterEqual(mode, 28) && rt::lessEqual(mode, 30)) gotoAndStop(2);
}

RT_SYMBOL(CC_720);

}  // namespace lark
