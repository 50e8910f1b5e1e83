/*
 * Stops on frame 1, so the tick shows empty until it is sent on.
 */
#include "menus/Symbol21ss_295.h"

namespace lark {

RT_SYMBOL(Symbol21ss_295);

Symbol21ss_295::Symbol21ss_295() { addFrameScript(1, [this] { stop(); }); }

}  // namespace lark
