#include "runtime/sound/Mixer.h"

#include <algorithm>

#include "runtime/clock/Clock.h"
#include "runtime/events/Event.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/sound/Synth.h"

namespace rt {

namespace {
// How much of a completed channel a device may still play: more than one device buffer, so the end of a
// sound is not cut when the audio thread runs a little behind the clock.
constexpr std::uint64_t kTailSamples = Synth::kSampleRate / 10;
}  // namespace

Mixer& Mixer::instance() {
    // Never destroyed: the audio thread may still call in while the program exits.
    static Mixer* m = new Mixer();
    return *m;
}

bool Mixer::start(const std::shared_ptr<SoundChannel>& channel) {
    if (!channel || active_.size() >= kMaxChannels) return false;
    channel->startedAt_ = Clock::current().now();
    active_.push_back(channel);
    std::lock_guard lock(mu_);
    voices_.push_back(channel->voice_);
    return true;
}

void Mixer::release(const std::shared_ptr<Voice>& voice, bool letTailPlay) {
    std::lock_guard lock(mu_);
    if (letTailPlay && deviceOpen_) {
        voice->released = true;
        voice->remaining = std::min(voice->remaining, kTailSamples);
        return;
    }
    std::erase(voices_, voice);
}

void Mixer::stop(SoundChannel& channel) {
    if (channel.state_ != SoundChannel::State::Playing) return;
    channel.frozen_ = channel.position();
    channel.state_ = SoundChannel::State::Stopped;
    release(channel.voice_, false);
    // The channel may be held only by this list: keep it alive until this call is over.
    std::shared_ptr<SoundChannel> keep;
    auto it = std::find_if(active_.begin(), active_.end(), [&](const auto& c) { return c.get() == &channel; });
    if (it != active_.end()) {
        keep = std::move(*it);
        active_.erase(it);
    }
}

void Mixer::stopAll() {
    auto all = std::move(active_);
    active_.clear();
    for (const auto& c : all) {
        c->frozen_ = c->position();
        c->state_ = SoundChannel::State::Stopped;
    }
    std::lock_guard lock(mu_);
    voices_.clear();
}

void Mixer::update(double now) {
    std::vector<std::shared_ptr<SoundChannel>> due;
    for (const auto& c : active_)
        if (c->endTime() <= now) due.push_back(c);
    if (due.empty()) return;
    // Start order breaks ties, as active_ is kept in start order.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->endTime() < b->endTime(); });
    for (const auto& c : due) {
        // A listener of an earlier channel may have stopped this one.
        if (c->state_ != SoundChannel::State::Playing) continue;
        c->frozen_ = c->lengthMs_;
        c->state_ = SoundChannel::State::Completed;
        std::erase(active_, c);
        release(c->voice_, true);
        c->dispatchEvent(Event(Event::SOUND_COMPLETE));
    }
}

void Mixer::mixInto(float* out, int frames) {
    if (!out || frames <= 0) return;
    const std::size_t n = static_cast<std::size_t>(frames);
    std::fill(out, out + 2 * n, 0.0f);
    std::lock_guard lock(mu_);
    for (const auto& v : voices_) {
        if (!v->pcm || v->pcm->empty()) continue;
        const float* pcm = v->pcm->data();
        const std::size_t size = v->pcm->size();
        for (std::size_t i = 0; i < n && v->remaining > 0; ++i) {
            if (v->cursor >= size) v->cursor = v->loopStart;
            const float s = pcm[v->cursor++];
            out[2 * i] += s * v->leftGain;
            out[2 * i + 1] += s * v->rightGain;
            --v->remaining;
        }
    }
    std::erase_if(voices_, [](const auto& v) { return v->released && v->remaining == 0; });
    const float gl = static_cast<float>(global_.leftGain());
    const float gr = static_cast<float>(global_.rightGain());
    for (std::size_t i = 0; i < n; ++i) {
        out[2 * i] = std::clamp(out[2 * i] * gl, -1.0f, 1.0f);
        out[2 * i + 1] = std::clamp(out[2 * i + 1] * gr, -1.0f, 1.0f);
    }
}

SoundTransform Mixer::globalTransform() const {
    std::lock_guard lock(mu_);
    return global_;
}

void Mixer::setGlobalTransform(const SoundTransform& t) {
    std::lock_guard lock(mu_);
    global_ = t;
}

void Mixer::setGains(Voice& voice, const SoundTransform& t) {
    std::lock_guard lock(mu_);
    voice.leftGain = static_cast<float>(t.leftGain());
    voice.rightGain = static_cast<float>(t.rightGain());
}

}  // namespace rt
