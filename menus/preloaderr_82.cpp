/*
 * After frame 25, playback jumps back to frame 2, so frame 1 plays only once.
 */
#include "menus/preloaderr_82.h"

namespace lark {

RT_SYMBOL(preloaderr_82);

preloaderr_82::preloaderr_82() {
    addFrameScript(25, [this] { gotoAndPlay(rt::Value(2)); });
}

}  // namespace lark
