/*
 * Tests Synth::render and Synth::sampleCount on SoundDef descriptions. The tests check sample
 * counts, audibility and distinctness, pitch from zero crossings, the attack/decay/sustain/release
 * envelope, jingle note timing, buffer caching and limits on badly authored values. tone builds a
 * minimal definition, and rms, at and zeroCrossings measure the rendered samples.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "runtime/sound/Synth.h"
#include "runtime/timeline/Document.h"

namespace rt::test {
namespace {

// Fields other than name, wave, freq and duration keep their SoundDef defaults.
SoundDef tone(const std::string& wave, double freq, double duration) {
    SoundDef d;
    d.name = wave;
    d.wave = wave;
    d.freq = freq;
    d.duration = duration;
    return d;
}

// to is clamped to the buffer size, and an empty range returns 0 instead of dividing by zero.
double rms(const std::vector<float>& v, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, v.size());
    double s = 0;
    for (std::size_t i = from; i < to; ++i) s += double(v[i]) * v[i];
    return to > from ? std::sqrt(s / (to - from)) : 0;
}

// Index of the sample at `ms` milliseconds.
std::size_t at(double ms) { return static_cast<std::size_t>(ms * Synth::kSampleRate / 1000); }

int zeroCrossings(const std::vector<float>& v, std::size_t from, std::size_t to) {
    int n = 0;
    // Counts sign changes between neighbours, with 0 counted as non-negative.
    for (std::size_t i = from + 1; i < to; ++i) n += (v[i - 1] < 0) != (v[i] < 0);
    return n;
}

TEST(SynthTest, DifferentDescriptionsGiveDistinctAudibleSounds) {
    // Every tone lasts 0.2 s, which is the 8820 samples expected below at 44100 Hz.
    std::vector<SoundDef> defs = {tone("sine", 880, 0.2), tone("square", 880, 0.2), tone("triangle", 880, 0.2),
                                  tone("saw", 880, 0.2), tone("noise", 880, 0.2), tone("sine", 440, 0.2)};
    SoundDef sweep = tone("sine", 880, 0.2);
    sweep.freqEnd = 220;
    SoundDef noisy = tone("sine", 880, 0.2);
    noisy.noise = 0.5;
    // Duration 0, yet the notes run to 0.2 s, so the jingle also gives 8820 samples.
    SoundDef jingle = tone("triangle", 0, 0);
    jingle.notes = {{523, 0, 0.1}, {784, 0.1, 0.1}};
    defs.insert(defs.end(), {sweep, noisy, jingle});

    std::vector<std::vector<float>> rendered;
    for (const SoundDef& d : defs) {
        rendered.push_back(Synth::render(d));
        SCOPED_TRACE(d.wave);
        EXPECT_EQ(rendered.back().size(), 8820u);
        EXPECT_GT(rms(rendered.back()), 0.1);
        for (float s : rendered.back()) ASSERT_LE(std::abs(s), 1.0f);
    }
    for (std::size_t i = 0; i < rendered.size(); ++i)
        for (std::size_t j = i + 1; j < rendered.size(); ++j)
            EXPECT_NE(rendered[i], rendered[j]) << defs[i].wave << " #" << i << " vs #" << j;
}

TEST(SynthTest, PitchFollowsTheFrequencyAndItsSweep) {
    // A 440 Hz sine crosses zero twice a cycle.
    auto steady = Synth::render(tone("sine", 440, 1));
    // One second of 440 Hz has 440 cycles, which is 880 zero crossings.
    EXPECT_NEAR(zeroCrossings(steady, 0, steady.size()), 880, 4);

    SoundDef down = tone("sine", 1760, 1);
    down.freqEnd = 220;
    auto sweep = Synth::render(down);
    const std::size_t tenth = Synth::kSampleRate / 10;
    int early = zeroCrossings(sweep, 0, tenth), late = zeroCrossings(sweep, sweep.size() - tenth, sweep.size());
    // 250 crossings in 4410 samples is at least 1250 Hz.
    EXPECT_GT(early, 250);  // about 1600 Hz
    EXPECT_LT(late, 60);    // about 240 Hz
}

TEST(SynthTest, TheEnvelopeShapesTheToneInsideItsDuration) {
    SoundDef d = tone("square", 440, 1);
    // The attack rises over 0..100 ms, the decay falls to 0.5 by 200 ms, and the release falls
    // from 800 ms to 0 at 1000 ms, so at 900 ms the level is 0.25. A square wave's absolute sample
    // equals its envelope level.
    d.attack = 0.1, d.decay = 0.1, d.sustain = 0.5, d.release = 0.2, d.volume = 1;
    auto v = Synth::render(d);
    EXPECT_LT(std::abs(v[1]), 0.01);                     // rises from silence
    EXPECT_NEAR(std::abs(v[at(50)]), 0.5, 0.01);         // half way up the attack
    EXPECT_NEAR(std::abs(v[at(100)]), 1.0, 0.01);        // the top
    EXPECT_NEAR(std::abs(v[at(500)]), 0.5, 0.01);        // sustain
    EXPECT_NEAR(std::abs(v[at(900)]), 0.25, 0.01);       // half way down the release
    EXPECT_LT(std::abs(v.back()), 0.01);                  // ends in silence: no click

    // Phases longer than a short click are fitted into it rather than cutting it off at full level.
    SoundDef click = tone("square", 2000, 0.02);
    click.attack = 0.05, click.release = 0.05;
    auto c = Synth::render(click);
    // 0.02 s is 882 samples, shorter than the 0.05 s attack or release alone.
    ASSERT_EQ(c.size(), 882u);
    EXPECT_LT(std::abs(c.front()), 0.01);
    EXPECT_LT(std::abs(c.back()), 0.01);
    EXPECT_GT(rms(c), 0.05);

    // A looping sound stays at full level to its edges, so back-to-back plays do not pulse.
    d.loop = true;
    auto loop = Synth::render(d);
    EXPECT_EQ(std::abs(loop.front()), 1.0f);
    EXPECT_EQ(std::abs(loop.back()), 1.0f);
}

TEST(SynthTest, AJingleLastsUntilItsLastNoteAndRestsBetweenNotes) {
    SoundDef d = tone("sine", 0, 5);
    // The last note ends at 0.3 + 0.2 = 0.5 s, which is at(500) = 22050 samples.
    d.notes = {{660, 0, 0.1}, {880, 0.3, 0.2}};
    auto v = Synth::render(d);
    EXPECT_EQ(v.size(), at(500));  // the notes, not `duration`, set the length
    EXPECT_EQ(Synth::sampleCount(d), v.size());
    EXPECT_GT(rms(v, at(10), at(90)), 0.1);
    // The rest from 100 ms to 300 ms must be exactly silent.
    EXPECT_EQ(rms(v, at(110), at(290)), 0);
    EXPECT_GT(rms(v, at(310), at(490)), 0.1);
    // 880 Hz over the 0.18 s window is about 2 * 880 * 0.18 = 317 crossings.
    EXPECT_NEAR(zeroCrossings(v, at(310), at(490)), 2 * 880 * 0.18, 4);
}

TEST(SynthTest, BuffersAreCachedPerDescription) {
    Synth::clearCache();
    SoundDef d = tone("saw", 300, 0.1);
    d.name = "Pop";
    auto a = Synth::buffer(d);
    auto b = Synth::buffer(d);
    // Equal pointers mean the second call returned the cached buffer.
    EXPECT_EQ(a, b);
    EXPECT_EQ(*a, Synth::render(d));  // rendering is deterministic, noise included
    // The cache tells descriptions apart by more than their name.
    d.freq = 600;  // same name, another document's description
    auto c = Synth::buffer(d);
    EXPECT_NE(*c, *a);
    SoundDef n = tone("noise", 0, 0.1);
    EXPECT_EQ(Synth::render(n), Synth::render(n));
}

TEST(SynthTest, BadlyAuthoredValuesAreBounded) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const std::size_t most = static_cast<std::size_t>(Synth::kMaxSeconds * Synth::kSampleRate);
    struct Case {
        double freq, duration, volume;
        std::size_t size;
    } cases[] = {{nan, 0.1, 1, 4410}, {440, nan, 1, 0}, {440, -1, 1, 0}, {440, 1e12, 1, most},
                 {1e9, 0.1, 1, 4410}, {440, 0.1, nan, 4410}, {440, 0.1, inf, 4410}, {-5, 0.1, 1, 4410}};
    // NaN or negative frequency and huge frequency or volume keep the 0.1 s length of 4410
    // samples. NaN or negative duration gives 0 samples, and 1e12 s is capped at most. Every case
    // also has a NaN attack and an infinite sustain.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.freq << " Hz, " << c.duration << " s, volume " << c.volume);
        SoundDef d = tone("sine", c.freq, c.duration);
        d.volume = c.volume;
        d.attack = nan;
        d.sustain = inf;
        EXPECT_EQ(Synth::sampleCount(d), c.size);
        // The capped case is checked only through sampleCount, so no maximum-length buffer is
        // rendered.
        if (c.size < most) {
            auto v = Synth::render(d);
            ASSERT_EQ(v.size(), c.size);
            for (float s : v) ASSERT_TRUE(std::isfinite(s) && std::abs(s) <= 1);
        }
    }
    SoundDef many = tone("sine", 0, 0);
    // 100000 notes, each starting at 100 s and lasting 100 s, must still be held to the cap.
    many.notes.assign(100000, {440, 100, 100});
    EXPECT_EQ(Synth::sampleCount(many), most);
}

}  // namespace
}  // namespace rt::test
