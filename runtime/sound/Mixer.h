// The software mixer behind every channel. Two sides share it:
//  - the main thread starts, stops and completes channels. Completion follows the runtime clock: a
//    channel ends when the clock passes its start plus its length times its plays, whether or not any
//    sample was heard, so a muted program and a test on the virtual clock see the same events as a player
//    with speakers. update() runs on the main thread once per frame and dispatches SOUND_COMPLETE there.
//  - the audio thread only renders: mixInto() sums the playing voices, each at its channel's gains, applies
//    the global transform and clips to full scale. It reads voice state under the mixer's lock and never
//    touches a channel object.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "runtime/sound/SoundTransform.h"

namespace rt {

class SoundChannel;

class Mixer {
public:
    static constexpr std::size_t kMaxChannels = 32;

    // What the audio thread needs of a channel. Guarded by the mixer's lock.
    struct Voice {
        std::shared_ptr<const std::vector<float>> pcm;
        std::size_t loopStart = 0;    // sample each play starts from
        std::size_t cursor = 0;       // next sample to mix
        std::uint64_t remaining = 0;  // samples still to mix over all plays
        float leftGain = 1, rightGain = 1;
        bool released = false;        // its channel is over: dropped once its tail is mixed
    };

    static Mixer& instance();

    // Starts a channel made by Sound::play: false when kMaxChannels are already playing.
    bool start(const std::shared_ptr<SoundChannel>& channel);
    void stop(SoundChannel& channel);
    void stopAll();
    // Completes every channel whose end is at or before `now` (ms on the runtime clock), in order of
    // their ends, dispatching SOUND_COMPLETE. Main thread.
    void update(double now);
    std::size_t channelCount() const { return active_.size(); }

    // Renders `frames` frames of interleaved stereo (2 floats a frame) into `out`, replacing its content.
    void mixInto(float* out, int frames);

    SoundTransform globalTransform() const;
    void setGlobalTransform(const SoundTransform& t);
    void setGains(Voice& voice, const SoundTransform& t);

    // While a device plays, a completed channel's last buffered samples are still mixed; without one its
    // voice is dropped at once (nothing would ever consume it).
    void setDeviceOpen(bool open) { deviceOpen_ = open; }

private:
    Mixer() = default;
    void release(const std::shared_ptr<Voice>& voice, bool letTailPlay);

    mutable std::mutex mu_;
    std::vector<std::shared_ptr<Voice>> voices_;          // audio side, under mu_
    SoundTransform global_;                               // under mu_
    std::vector<std::shared_ptr<SoundChannel>> active_;   // main thread only, in start order
    std::atomic<bool> deviceOpen_{false};
};

}  // namespace rt
