// What is still running in the process: timers, enter-frame listeners and tweens. Leak checks take these at
// the menu as a baseline and again after a game has been left; a game that left something behind shows as
// a count above the baseline.
#pragma once

#include <cstddef>
#include <string>

#include "runtime/clock/Timer.h"
#include "runtime/events/EventDispatcher.h"
#include "shared/tween/TweenEngine.h"

namespace lark::test {

struct LiveCounts {
    std::size_t timers = 0;
    std::size_t enterFrameListeners = 0;
    std::size_t tweens = 0;

    static LiveCounts now() {
        return LiveCounts{rt::Timer::runningCount(), rt::EnterFrameRegistry::instance().liveListenerCount(),
                          TweenEngine::liveTweenCount()};
    }
    // True when nothing is counted above `baseline`.
    bool within(const LiveCounts& baseline) const {
        return timers <= baseline.timers && enterFrameListeners <= baseline.enterFrameListeners &&
               tweens <= baseline.tweens;
    }
    std::string describe() const {
        return std::to_string(timers) + " timers, " + std::to_string(enterFrameListeners) +
               " enter-frame listeners, " + std::to_string(tweens) + " tweens";
    }
};

}  // namespace lark::test
