// The tweens the grammar games share: a linear tween of one property, and the intro bar of a game's first
// frame growing from nothing to its width and then handing over to the game.
#pragma once

#include <functional>

#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Value.h"

namespace lark {

class GrammarTween {
public:
    static constexpr double kIntroSeconds = 0.75;

    // Tween parameters taking `property` to `value` in `seconds` at a constant rate.
    static rt::Value linear(const char* property, double value, double seconds);
    // `bar` starts at width 0 and grows to `width` in 0.75 s; `done` runs at the end while `owner` lives.
    static void growIntroBar(const rt::MovieClip& owner, const rt::MovieClipPtr& bar, double width,
                             std::function<void(rt::MovieClip&)> done);
};

}  // namespace lark
