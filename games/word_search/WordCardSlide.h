// The word card of the one-word-at-a-time searches (games 39 and 46): a found word slides the card out to the
// right in a tenth of a second; the next word then comes in from the left to the card's home.
#pragma once

#include <functional>

#include "runtime/display/DisplayObject.h"

namespace lark {

class WordCardSlide {
public:
    static constexpr double kOut = 600, kIn = -200, kHome = 300, kTime = 0.1;
    // Slides the card out, then calls `done` (which the tween holds only as long as it runs).
    static void out(const rt::DisplayObjectPtr& card, std::function<void()> done);
    // Places the card on the left and slides it home.
    static void in(const rt::DisplayObjectPtr& card);
};

}  // namespace lark
