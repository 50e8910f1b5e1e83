#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/sound/AudioDevice.h"
#include "tests/runtime/sound/SoundFixture.h"

namespace rt::test {
namespace {

class AudioTest : public SoundFixture {
protected:
    void TearDown() override {
        SoundFixture::TearDown();
        unsetenv("SDL_AUDIODRIVER");
    }

    // A short session in 25 ms frames: a looped sound, one stopped early, one played from a listener,
    // and the positions read along the way.
    std::vector<std::string> session() {
        completions.clear();
        std::vector<std::string> log;
        clock->set(0);
        Sound beep("Beep"), buzz("Buzz"), jingle("Jingle");
        auto a = beep.play(0, 2);
        auto b = buzz.play();
        auto c = jingle.play(100);
        watch(a, "beep");
        watch(b, "buzz");
        watch(c, "jingle");
        SoundChannelPtr d;
        b->addEventListener(Event::SOUND_COMPLETE, "chain", [&](Event&) {
            d = beep.play();
            watch(d, "chained");
        });
        for (int frame = 1; frame <= 40; ++frame) {
            advance(25);
            if (frame == 4) c->stop();
            if (frame % 8 == 0)
                log.push_back("pos " + std::to_string(a->position()) + " " + std::to_string(c->position()));
        }
        log.insert(log.end(), completions.begin(), completions.end());
        log.push_back("left " + std::to_string(SoundMixer::channelCount()));
        return log;
    }
};

TEST_F(AudioTest, MutedAndDevicelessProgramsSeeTheSameChannelsAndEvents) {
    const std::vector<std::string> expected = {
        // The looped beep is at the start of its second play at 200 ms; the jingle was stopped at 200 ms
        // into the sound (played from 100 ms, stopped 100 ms later).
        "pos 0.000000 200.000000", "pos 200.000000 200.000000", "pos 200.000000 200.000000",
        "pos 200.000000 200.000000", "pos 200.000000 200.000000", "buzz@250", "beep@400", "chained@450", "left 0"};
    // Without init at all (tests), with --mute, and with an output that cannot be opened.
    EXPECT_EQ(session(), expected);

    Audio::init(true);
    EXPECT_TRUE(Audio::silent());
    EXPECT_EQ(session(), expected);

    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Audio::init(false);
    EXPECT_TRUE(Audio::silent());
    EXPECT_EQ(session(), expected);
}

TEST_F(AudioTest, APlayingDeviceChangesNothingTheGameSees) {
    // SDL's dummy output runs a real audio thread pulling from the mixer, with nothing to hear.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::init(false);
    if (Audio::silent()) GTEST_SKIP() << "no dummy audio output: " << AudioDevice::lastError();
    std::vector<std::string> withDevice = session();
    Audio::shutdown();
    EXPECT_TRUE(Audio::silent());
    EXPECT_EQ(withDevice, session());
    // Opening again after shutdown works, and muting closes the output.
    Audio::init(false);
    EXPECT_FALSE(Audio::silent());
    Audio::init(true);
    EXPECT_TRUE(Audio::silent());
}

}  // namespace
}  // namespace rt::test
