/*
 * Opens or closes the process's audio output around the shared mixer; sound::update still
 * completes channels on the runtime clock even when no device is open.
 */
#include "runtime/sound/Audio.h"

#include "runtime/clock/Clock.h"
#include "runtime/sound/AudioDevice.h"
#include "runtime/sound/Mixer.h"
#include "runtime/value/Trace.h"

namespace rt {

void Audio::init(bool mute) {
    // Closing first lets init run again, for example to switch into muted mode.
    AudioDevice::close();
    if (mute) return;
    if (!AudioDevice::open()) trace("no audio output, sound is silent:", AudioDevice::lastError());
}

void Audio::shutdown() {
    Mixer::instance().stopAll();
    AudioDevice::close();
}

bool Audio::silent() { return !AudioDevice::isOpen(); }

void sound::update() { Mixer::instance().update(Clock::current().now()); }

}  // namespace rt
