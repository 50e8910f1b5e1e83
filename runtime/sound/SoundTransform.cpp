#include "runtime/sound/SoundTransform.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// A bound far above any useful amplification, so that infinity times a silent sample never makes NaN.
constexpr double kMaxVolume = 1000;

double safeVolume(double v) {
    if (!(v > 0)) return 0;  // negative and NaN
    return std::min(v, kMaxVolume);
}

double safePan(double p) {
    if (std::isnan(p)) return 0;
    return std::clamp(p, -1.0, 1.0);
}

}  // namespace

// Balance rather than constant power: at pan 0 both sides play at the full volume, and panning only
// attenuates the far side.
double SoundTransform::leftGain() const { return safeVolume(volume) * std::min(1.0, 1.0 - safePan(pan)); }
double SoundTransform::rightGain() const { return safeVolume(volume) * std::min(1.0, 1.0 + safePan(pan)); }

}  // namespace rt
