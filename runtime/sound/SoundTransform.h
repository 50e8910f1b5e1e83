// Volume and pan of a channel or of the whole mix. Volume 1 is the sound as authored; above 1 amplifies
// (the mix clips at full scale). Pan runs from -1 (left only) to 1 (right only).
#pragma once

namespace rt {

class SoundTransform {
public:
    explicit SoundTransform(double volume = 1, double pan = 0) : volume(volume), pan(pan) {}

    double volume = 1;
    double pan = 0;

    // Gains actually applied to the left and right outputs. Values a script may have set badly (negative,
    // NaN, infinite) become silence or a bounded gain rather than poisoning the mix.
    double leftGain() const;
    double rightGain() const;
};

}  // namespace rt
