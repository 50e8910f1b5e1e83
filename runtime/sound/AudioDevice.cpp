#include "runtime/sound/AudioDevice.h"

#include <SDL.h>

#include "runtime/sound/Mixer.h"
#include "runtime/sound/Synth.h"

namespace rt {

namespace {

SDL_AudioDeviceID device = 0;
std::string error;

void fill(void*, Uint8* stream, int len) {
    Mixer::instance().mixInto(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

bool AudioDevice::open() {
    if (device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = Synth::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;  // about 23 ms: well inside one frame of the application
    want.callback = fill;
    // No changes allowed: SDL converts to whatever the hardware takes, so the callback's format is fixed.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!device) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mixer::instance().setDeviceOpen(true);
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void AudioDevice::close() {
    if (!device) return;
    // Closing waits for a running callback to return, so the mixer is left alone after this.
    SDL_CloseAudioDevice(device);
    device = 0;
    Mixer::instance().setDeviceOpen(false);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::isOpen() { return device != 0; }

std::string AudioDevice::lastError() { return error; }

}  // namespace rt
