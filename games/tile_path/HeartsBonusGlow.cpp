/*
 * Stops the glow on frame 1, and sends frame 20 back to frame 2, which makes the loop.
 */
#include "games/tile_path/HeartsBonusGlow.h"

namespace lark {

RT_SYMBOL_AS(HeartsBonusGlow, "Symbol128_758");

HeartsBonusGlow::HeartsBonusGlow() {
    addFrameScript(kRest, [this] { stop(); });
    addFrameScript(kLoopEnd, [this] { gotoAndPlay(rt::Value(kLoopStart)); });
}

}  // namespace lark
