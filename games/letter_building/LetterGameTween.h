// The tweens of the letter-building games: numeric properties of a clip to end values in a time, with an
// optional call at the end. The end call holds its game weakly (the caller passes a guard), so a tween that
// outlives its game calls nothing. A tween with no property is a plain delay before its end call. The end
// values are reached exactly (the games compare positions with `==`).
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

#include "runtime/value/Value.h"

namespace lark {

class LetterGameTween {
public:
    using Props = std::initializer_list<std::pair<const char*, double>>;
    static constexpr const char* kLinear = "linear";

    // `transition` null: the engine's default easing.
    static void to(const rt::Value& target, Props props, double seconds, std::weak_ptr<void> alive = {},
                   std::function<void()> done = {}, const char* transition = kLinear);
};

}  // namespace lark
