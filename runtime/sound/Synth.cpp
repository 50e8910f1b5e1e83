#include "runtime/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <numbers>
#include <string>

#include "runtime/timeline/Document.h"

namespace rt {

namespace {

// A jingle longer than this many notes is an authoring slip; rendering it all could stall the start.
constexpr std::size_t kMaxNotes = 256;
constexpr std::size_t kMaxSamples = static_cast<std::size_t>(Synth::kMaxSeconds * Synth::kSampleRate);

enum class Wave { Sine, Square, Triangle, Saw, Noise };

Wave waveOf(const std::string& name) {
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    if (name == "saw") return Wave::Saw;
    if (name == "noise") return Wave::Noise;
    return Wave::Sine;
}

double seconds(double s) { return std::isfinite(s) ? std::clamp(s, 0.0, Synth::kMaxSeconds) : 0; }
double frequency(double f) { return std::isfinite(f) ? std::clamp(f, 0.0, Synth::kSampleRate / 2.0) : 0; }
double unit(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0; }
double level(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 4.0) : 0; }
std::size_t samplesOf(double sec) { return static_cast<std::size_t>(std::llround(seconds(sec) * Synth::kSampleRate)); }

// One tone of the sound: where it starts in the buffer, how long it is, and its frequency glide.
struct Segment {
    std::size_t offset, length;
    double from, to;
};

std::vector<Segment> layout(const SoundDef& def) {
    std::vector<Segment> out;
    if (def.notes.empty()) {
        double to = def.freqEnd > 0 ? frequency(def.freqEnd) : frequency(def.freq);
        out.push_back({0, samplesOf(def.duration), frequency(def.freq), to});
        return out;
    }
    for (std::size_t i = 0; i < def.notes.size() && i < kMaxNotes; ++i) {
        const auto& n = def.notes[i];
        std::size_t offset = std::min(samplesOf(n[1]), kMaxSamples);
        std::size_t length = std::min(samplesOf(n[2]), kMaxSamples - offset);
        double f = frequency(n[0]);
        out.push_back({offset, length, f, f});
    }
    return out;
}

// Fixed-seed white noise: the same description always sounds the same, and the game's generator is
// left untouched.
class Noise {
public:
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_ = 0x9e3779b9u;
};

// Attack, decay to the sustain level, hold, release to silence at the end of the tone. When the phases
// do not fit in the tone they are shortened in proportion, so a short click keeps its shape.
class Envelope {
public:
    Envelope(const SoundDef& def, double length) : length_(length), flat_(def.loop) {
        a_ = seconds(def.attack);
        d_ = seconds(def.decay);
        r_ = seconds(def.release);
        s_ = unit(def.sustain);
        double sum = a_ + d_ + r_;
        if (sum > length && sum > 0) {
            double k = length / sum;
            a_ *= k, d_ *= k, r_ *= k;
        }
    }

    double at(double t) const {
        if (flat_) return 1;
        double v;
        if (t < a_) v = t / a_;
        else if (t < a_ + d_) v = 1 - (1 - s_) * (t - a_) / d_;
        else v = s_;
        double left = length_ - t;
        if (r_ > 0 && left < r_) v *= std::max(0.0, left / r_);
        return v;
    }

private:
    double a_ = 0, d_ = 0, s_ = 1, r_ = 0, length_;
    bool flat_;
};

void renderSegment(std::vector<float>& out, const Segment& seg, const SoundDef& def, Noise& noise) {
    if (seg.length == 0) return;
    const Wave wave = waveOf(def.wave);
    const double noiseShare = wave == Wave::Noise ? 1 : unit(def.noise);
    const double volume = level(def.volume);
    const double rate = Synth::kSampleRate;
    const Envelope env(def, seg.length / rate);
    // An exponential glide sounds even to the ear; a glide from or to 0 Hz falls back to linear.
    const bool exponential = seg.from > 0 && seg.to > 0;
    const double expStep = exponential ? std::pow(seg.to / seg.from, 1.0 / seg.length) : 1;
    double f = seg.from;
    double phase = 0;
    for (std::size_t i = 0; i < seg.length; ++i) {
        double tone = 0;
        switch (wave) {
        case Wave::Sine: tone = std::sin(2 * std::numbers::pi * phase); break;
        case Wave::Square: tone = phase < 0.5 ? 1 : -1; break;
        case Wave::Triangle: tone = 4 * std::abs(phase - 0.5) - 1; break;
        case Wave::Saw: tone = 2 * phase - 1; break;
        case Wave::Noise: break;
        }
        double mixed = noiseShare > 0 ? tone * (1 - noiseShare) + noise.next() * noiseShare : tone;
        out[seg.offset + i] += static_cast<float>(volume * env.at(i / rate) * mixed);
        phase += f / rate;
        phase -= std::floor(phase);
        f = exponential ? f * expStep : seg.from + (seg.to - seg.from) * (i + 1) / seg.length;
    }
}

// Everything that shapes the sound, so a cached buffer is reused only for an identical description.
std::string describe(const SoundDef& d) {
    std::string s = d.name + '\n' + d.wave + (d.loop ? "\nloop" : "\n");
    char buf[64];
    auto put = [&](double v) {
        std::snprintf(buf, sizeof buf, " %a", v);
        s += buf;
    };
    for (double v : {d.freq, d.freqEnd, d.duration, d.attack, d.decay, d.sustain, d.release, d.volume, d.noise})
        put(v);
    for (const auto& n : d.notes)
        for (double v : n) put(v);
    return s;
}

struct Cache {
    std::mutex mu;
    std::map<std::string, std::pair<std::string, std::shared_ptr<const std::vector<float>>>> byName;
};

Cache& cache() {
    static Cache c;
    return c;
}

}  // namespace

std::size_t Synth::sampleCount(const SoundDef& def) {
    std::size_t n = 0;
    for (const Segment& s : layout(def)) n = std::max(n, s.offset + s.length);
    return n;
}

std::vector<float> Synth::render(const SoundDef& def) {
    std::vector<float> out(sampleCount(def), 0.0f);
    Noise noise;
    for (const Segment& s : layout(def)) renderSegment(out, s, def, noise);
    // Overlapping notes may add up past full scale.
    for (float& v : out) v = std::clamp(v, -1.0f, 1.0f);
    return out;
}

std::shared_ptr<const std::vector<float>> Synth::buffer(const SoundDef& def) {
    std::string key = describe(def);
    Cache& c = cache();
    {
        std::lock_guard lock(c.mu);
        auto it = c.byName.find(def.name);
        if (it != c.byName.end() && it->second.first == key) return it->second.second;
    }
    auto pcm = std::make_shared<const std::vector<float>>(render(def));
    std::lock_guard lock(c.mu);
    c.byName[def.name] = {std::move(key), pcm};
    return pcm;
}

void Synth::clearCache() {
    std::lock_guard lock(cache().mu);
    cache().byName.clear();
}

}  // namespace rt
