// The tweens of the word-chain boards: numeric properties of a clip to end values in a time, linear, with
// an optional call at the end. The end call holds its board weakly (the caller passes a guard), so a
// tween that outlives its board calls nothing.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

#include "runtime/value/Value.h"

namespace lark {

class WordChainTween {
public:
    using Props = std::initializer_list<std::pair<const char*, double>>;
    // `alive` is checked before `done` runs (a weak pointer to the board); rounded: positions in whole pixels.
    static void to(const rt::Value& target, Props props, double seconds, std::weak_ptr<void> alive = {},
                   std::function<void()> done = {}, bool rounded = false);
};

}  // namespace lark
