/*
 * Turns a PCM buffer, a start offset and a play count into the Voice that the audio thread mixes,
 * and keeps a clock-based model of the same playback. Position, end time and peaks are computed
 * from the runtime clock and the stored lengths, not from what has actually been mixed. The mixer
 * makes every move out of Playing and freezes the position when it does.
 */
#include "runtime/sound/SoundChannel.h"

#include <algorithm>
#include <cmath>

#include "runtime/clock/Clock.h"
#include "runtime/sound/Synth.h"

namespace rt {

namespace {
constexpr double kRate = Synth::kSampleRate;
double msOf(std::size_t samples) { return samples * 1000.0 / kRate; }
}  // namespace

SoundChannel::SoundChannel(std::shared_ptr<const std::vector<float>> pcm, double startTime, int plays,
                           const SoundTransform& transform)
    : voice_(std::make_shared<Mixer::Voice>()), transform_(transform) {
    const std::size_t n = pcm ? pcm->size() : 0;
    // Converts ms to samples with rounding: 500 ms becomes 22050. A NaN or infinite start time is
    // treated as 0.
    double startSample = std::isfinite(startTime) ? std::round(startTime * kRate / 1000.0) : 0;
    // Clamped to [0, n], so a start beyond the end gives a zero-length play and no underflow in n
    // - first.
    std::size_t first = static_cast<std::size_t>(std::clamp(startSample, 0.0, static_cast<double>(n)));
    // Zero or negative play counts become a single play.
    plays = std::max(plays, 1);

    lengthMs_ = msOf(n);
    startMs_ = msOf(first);
    playLength_ = msOf(n - first);
    plays_ = plays;

    voice_->pcm = std::move(pcm);
    voice_->loopStart = voice_->cursor = first;
    // Samples over all plays: 1000 samples started at 200 and played 3 times gives 800 × 3 = 2400.
    voice_->remaining = static_cast<std::uint64_t>(n - first) * static_cast<std::uint64_t>(plays);
    voice_->leftGain = static_cast<float>(transform.leftGain());
    voice_->rightGain = static_cast<float>(transform.rightGain());
}

SoundChannel::~SoundChannel() = default;

void SoundChannel::stop() {
    // Acts only while Playing, so calling it again, or after completion, does nothing.
    if (state_ == State::Playing) Mixer::instance().stop(*this);
}

double SoundChannel::positionAt(double now) const {
    double elapsed = std::max(0.0, now - startedAt_);
    // With startMs 100, playLength 400 and 2 plays, an elapsed time of 500 gives 100 + 100 = 200;
    // from an elapsed time of 800 on, or when playLength is 0, the result is the full length.
    if (playLength_ <= 0 || elapsed >= plays_ * playLength_) return lengthMs_;
    return startMs_ + std::fmod(elapsed, playLength_);
}

double SoundChannel::position() const {
    return state_ == State::Playing ? positionAt(Clock::current().now()) : frozen_;
}

void SoundChannel::setSoundTransform(const SoundTransform& t) {
    transform_ = t;
    // Sets the gains under the mixer's lock, so the audio thread hears the change on its next
    // buffer.
    Mixer::instance().setGains(*voice_, t);
}

double SoundChannel::peak(double gain) const {
    if (state_ != State::Playing || !voice_->pcm) return 0;
    const auto& pcm = *voice_->pcm;
    // The window a meter would show at 40 frames a second, ending at the current position.
    const std::size_t window = Synth::kSampleRate / 40;
    // Converts the position in ms to a sample index, capped at the buffer size.
    std::size_t end = std::min(pcm.size(), static_cast<std::size_t>(position() * kRate / 1000.0));
    // Near the start the window is shorter than a full frame's worth.
    std::size_t begin = end > window ? end - window : 0;
    float m = 0;
    for (std::size_t i = begin; i < end; ++i) m = std::max(m, std::abs(pcm[i]));
    // Capped at 1 because the transform's gain can exceed 1.
    return std::min(1.0, m * gain);
}

double SoundChannel::leftPeak() const { return peak(transform_.leftGain()); }
double SoundChannel::rightPeak() const { return peak(transform_.rightGain()); }

Value SoundChannel::get(const std::string& name) const {
    if (name == "position") return position();
    if (name == "leftPeak") return leftPeak();
    if (name == "rightPeak") return rightPeak();
    return EventDispatcher::get(name);
}

Value SoundChannel::call(const std::string& name, const Args& args) {
    if (name == "stop") {
        stop();
        return Value();
    }
    return EventDispatcher::call(name, args);
}

}  // namespace rt
