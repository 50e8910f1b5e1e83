/*
 * Waits stopped on frame 1; once played, it loops frames 2 to 20.
 */
#include "menus/scaler_312.h"

namespace lark {

RT_SYMBOL(scaler_312);

scaler_312::scaler_312() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(20, [this] { gotoAndPlay(rt::Value(2)); });
}

}  // namespace lark
