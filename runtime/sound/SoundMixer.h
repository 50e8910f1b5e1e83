// The whole mix as scripts see it: a global transform (the mute button sets its volume to 0) and stop-all.
#pragma once

#include <cstddef>

#include "runtime/sound/SoundTransform.h"

namespace rt {

class SoundMixer {
public:
    static SoundTransform soundTransform();
    static void setSoundTransform(const SoundTransform& t);
    // Stops every playing channel; none of them completes.
    static void stopAll();
    static std::size_t channelCount();  // channels playing now
};

}  // namespace rt
