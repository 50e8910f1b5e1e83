// The SDL audio output: 44100 Hz float stereo, whose callback pulls samples from the mixer.
#pragma once

#include <string>

namespace rt {

class AudioDevice {
public:
    // Opens the default output; false (with the reason in lastError) when there is none.
    static bool open();
    static void close();
    static bool isOpen();
    static std::string lastError();
};

}  // namespace rt
