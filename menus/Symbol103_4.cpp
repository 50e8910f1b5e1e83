/*
 * Rests on frame 1; once played, frame 20 jumps back to frame 2.
 */
#include "menus/Symbol103_4.h"

namespace lark {

RT_SYMBOL(Symbol103_4);

Symbol103_4::Symbol103_4() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(20, [this] { gotoAndPlay(rt::Value(2)); });
}

}  // namespace lark
