// A virtual clock and a small document of sounds whose samples are easy to predict.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/clock/Clock.h"
#include "runtime/sound/Audio.h"
#include "runtime/sound/Mixer.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundMixer.h"
#include "runtime/sound/Synth.h"
#include "runtime/timeline/Document.h"

namespace rt::test {

// Beep: a steady 1 kHz sine at half scale for exactly 200 ms (no envelope), so a mixed sample is the
// rendered sample times the gains. Buzz: a full-scale square for 250 ms, every sample at +-1.
inline const char* kSoundDocument = R"({
  "sounds": {
    "Beep": {"wave": "sine", "freq": 1000, "duration": 0.2, "attack": 0, "decay": 0, "sustain": 1,
             "release": 0, "volume": 0.5},
    "Buzz": {"wave": "square", "freq": 441, "duration": 0.25, "attack": 0, "decay": 0, "sustain": 1,
             "release": 0, "volume": 1},
    "Jingle": {"wave": "triangle", "notes": [[523, 0, 0.1], [659, 0.1, 0.1], [784, 0.2, 0.2]]}
  }
})";

class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        clock = std::make_shared<VirtualClock>();
        Clock::install(clock);
        Document::setCurrent(Document::parse(kSoundDocument, "sounds.json"));
        SoundMixer::stopAll();
        SoundMixer::setSoundTransform(SoundTransform());
    }
    void TearDown() override {
        Audio::shutdown();
        SoundMixer::setSoundTransform(SoundTransform());
        Document::setCurrent(nullptr);
    }

    // Moves the clock on and lets the mixer complete what has ended, as the frame loop does every tick.
    void advance(double ms) {
        clock->advance(ms);
        sound::update();
    }

    // Interleaved stereo, as the audio callback receives it.
    static std::vector<float> mix(int frames) {
        std::vector<float> out(2 * static_cast<std::size_t>(frames), 99.0f);
        Mixer::instance().mixInto(out.data(), frames);
        return out;
    }

    static std::vector<float> pcm(const std::string& name) {
        return Synth::render(*Sound::definition(name));
    }

    // Records every SOUND_COMPLETE of a channel with the clock time it arrived at.
    void watch(const SoundChannelPtr& c, const std::string& label) {
        c->addEventListener(Event::SOUND_COMPLETE, "log", [this, label, raw = c.get()](Event& e) {
            EXPECT_EQ(e.target.get(), raw);
            completions.push_back(label + "@" + std::to_string(static_cast<int>(clock->now())));
        });
    }

    std::shared_ptr<VirtualClock> clock;
    std::vector<std::string> completions;
};

}  // namespace rt::test
