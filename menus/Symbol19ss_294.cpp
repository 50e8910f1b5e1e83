/*
 * Stops on frame 1, so the background rests there until it is sent elsewhere.
 */
#include "menus/Symbol19ss_294.h"

namespace lark {

RT_SYMBOL(Symbol19ss_294);

Symbol19ss_294::Symbol19ss_294() { addFrameScript(1, [this] { stop(); }); }

}  // namespace lark
