/*
 * Stops on frame 1, so the help picture does not play on.
 */
#include "menus/Symbol59copy6_224.h"

namespace lark {

RT_SYMBOL(Symbol59copy6_224);

Symbol59copy6_224::Symbol59copy6_224() { addFrameScript(1, [this] { stop(); }); }

}  // namespace lark
