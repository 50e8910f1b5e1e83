/*
 * RealClock counts milliseconds, with microsecond resolution, on the steady clock from the moment
 * it was constructed, so changes to the wall clock never move it.
 */
#include <chrono>

#include "runtime/clock/Clock.h"

namespace rt {

namespace {
std::int64_t steadyMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

RealClock::RealClock() : start_(steadyMicros()) {}

double RealClock::now() const { return static_cast<double>(steadyMicros() - start_) / 1000.0; }

}  // namespace rt
