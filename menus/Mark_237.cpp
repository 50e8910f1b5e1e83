/*
 * Adds one frame script that stops the clip as soon as frame 1 runs.
 */
#include "menus/Mark_237.h"

namespace lark {

RT_SYMBOL(Mark_237);

Mark_237::Mark_237() { addFrameScript(1, [this] { stop(); }); }

}  // namespace lark
