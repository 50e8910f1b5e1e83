/*
 * Rests on frame 1. Frames 34 and 70 end each part by returning there.
 */
#include "menus/Symbol58_288.h"

namespace lark {

RT_SYMBOL(Symbol58_288);

Symbol58_288::Symbol58_288() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(34, [this] { gotoAndStop(rt::Value(1)); });
    addFrameScript(70, [this] { gotoAndStop(rt::Value(1)); });
}

}  // namespace lark
