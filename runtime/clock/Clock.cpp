#include "runtime/clock/Clock.h"

#include <cmath>

namespace rt {

namespace {
std::shared_ptr<Clock>& installed() {
    static std::shared_ptr<Clock> clock;
    return clock;
}
}  // namespace

void Clock::install(std::shared_ptr<Clock> c) { installed() = std::move(c); }

Clock& Clock::current() {
    auto& c = installed();
    // The program runs on real time unless something (a test, the headless player) installed another clock.
    if (!c) c = std::make_shared<RealClock>();
    return *c;
}

int getTimer() {
    double t = Clock::current().now();
    if (!(t >= 0)) return 0;
    if (t >= 2147483647.0) return 2147483647;
    return static_cast<int>(std::floor(t));
}

}  // namespace rt
