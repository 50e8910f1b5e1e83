/*
 * After frame 25, playback jumps back to frame 2, so frame 1 plays only once.
 */
#include "menus/preloaderr_77.h"

namespace lark {

RT_SYMBOL(preloaderr_77);

preloaderr_77::preloaderr_77() {
    addFrameScript(25, [this] { gotoAndPlay(rt::Value(2)); });
}

}  // namespace lark
