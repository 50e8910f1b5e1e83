/*
 * After frame 20, playback jumps back to frame 2, so frame 1 plays only once.
 */
#include "menus/scalercopy_320.h"

namespace lark {

RT_SYMBOL(scalercopy_320);

scalercopy_320::scalercopy_320() {
    addFrameScript(20, [this] { gotoAndPlay(rt::Value(2)); });
}

}  // namespace lark
