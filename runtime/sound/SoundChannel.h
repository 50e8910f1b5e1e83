// One playing instance of a sound, made by Sound::play. It dispatches SOUND_COMPLETE when the sound,
// with all its plays, has ended on the runtime clock; a stopped channel never completes. While it plays
// the mixer keeps it alive, so a listener on a channel nobody else holds still hears the end.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/events/EventDispatcher.h"
#include "runtime/sound/Mixer.h"
#include "runtime/sound/SoundTransform.h"

namespace rt {

class SoundChannel : public EventDispatcher {
public:
    // `startTime` in ms into the sound; `plays` how many times it plays from there (at least 1).
    SoundChannel(std::shared_ptr<const std::vector<float>> pcm, double startTime, int plays,
                 const SoundTransform& transform);
    ~SoundChannel() override;

    void stop();
    // Milliseconds into the sound of the current play; frozen once the channel is stopped or over.
    double position() const;
    const SoundTransform& soundTransform() const { return transform_; }
    void setSoundTransform(const SoundTransform& t);
    // Loudness (0..1) of each side over the last frame's worth of samples, after the channel's transform.
    double leftPeak() const;
    double rightPeak() const;

    bool playing() const { return state_ == State::Playing; }
    // Clock time (ms) at which the channel completes.
    double endTime() const { return startedAt_ + plays_ * playLength_; }

    Value get(const std::string& name) const override;  // position, leftPeak, rightPeak
    Value call(const std::string& name, const Args& args) override;  // stop
    std::string className() const override { return "SoundChannel"; }

private:
    friend class Mixer;
    enum class State { Playing, Stopped, Completed };
    double positionAt(double now) const;
    double peak(double gain) const;

    std::shared_ptr<Mixer::Voice> voice_;
    double lengthMs_ = 0;
    double startMs_ = 0;     // where each play starts
    double playLength_ = 0;  // ms of one play
    double plays_ = 1;
    double startedAt_ = 0;   // clock time of play()
    double frozen_ = 0;      // position once no longer playing
    State state_ = State::Playing;
    SoundTransform transform_;
};

using SoundChannelPtr = std::shared_ptr<SoundChannel>;

}  // namespace rt
