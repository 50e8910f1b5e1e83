#include "games/spelling_judgement/g59_Symbol11_1209.h"

namespace lark {

RT_SYMBOL(g59_Symbol11_1209);

g59_Symbol11_1209::g59_Symbol11_1209() {
    addFrameScript(1, [this] { frame1(); });
    addFrameScript(61, [this] { frame61(); });
    // The "failed" part ends on the last frame.
    addFrameScript(totalFrames(), [this] { stop(); });
}

}  // namespace lark
