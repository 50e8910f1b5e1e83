/*
 * Registers a single stop on frame 51, so the animation halts there.
 */
#include "menus/OOOBridgecopy_248.h"

namespace lark {

RT_SYMBOL(OOOBridgecopy_248);

OOOBridgecopy_248::OOOBridgecopy_248() { addFrameScript(51, [this] { stop(); }); }

}  // namespace lark
