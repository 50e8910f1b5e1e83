/*
 * Tests sound playback through the mixer against the fixture's Beep (200 ms half-scale sine), Buzz
 * (250 ms square at +-1) and Jingle. The sample tests call the fixture's mix, which pulls
 * interleaved stereo straight from the Mixer, so left is out[2*i] and right is out[2*i+1]. They
 * compare the output with pcm, the raw render, times the expected gains. The timing tests call
 * advance, which moves the virtual clock and then runs sound::update, so completions, positions
 * and freed channel slots follow the clock rather than the mixed samples. The tests cover
 * transforms, summing and clipping, loops, stopping, the channel limit, completion order and
 * script access.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/runtime/sound/SoundFixture.h"

namespace rt::test {
namespace {

using SoundChannelTest = SoundFixture;

// left and right are the factors that multiply each raw sample on that side.
struct GainCase {
    double channelVolume, channelPan, globalVolume, globalPan;
    double left, right;  // expected factor on each side
};

TEST_F(SoundChannelTest, MixAppliesChannelAndGlobalTransforms) {
    // Pan turns down only the opposite side, and the channel and global transforms multiply.
    // Channel pan 0.5 leaves right at 1 and left at 1 - 0.5. Channel volume 0.8 with global pan
    // -0.5 gives 0.8 on the left and 0.8 * 0.5 = 0.4 on the right.
    const GainCase cases[] = {
        {1, 0, 1, 0, 1, 1},
        {0.5, 0, 1, 0, 0.5, 0.5},
        {1, 0, 0.25, 0, 0.25, 0.25},
        {0.5, 0, 0.5, 0, 0.25, 0.25},
        {1, -1, 1, 0, 1, 0},       // hard left
        {1, 0.5, 1, 0, 0.5, 1},    // half right: the left side is attenuated
        {0.8, 0, 1, -0.5, 0.8, 0.4},
        {1, 0, 0, 0, 0, 0},        // the mute button's global volume 0
        {-1, 0, 1, 0, 0, 0},       // a negative volume is silence, not inverted sound
    };
    const std::vector<float> beep = pcm("Beep");
    Sound sound("Beep");
    for (const GainCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "channel " << c.channelVolume << "/" << c.channelPan << " global "
                                        << c.globalVolume << "/" << c.globalPan);
        // The global transform is set before play, so the whole mixed block uses it.
        SoundMixer::setSoundTransform(SoundTransform(c.globalVolume, c.globalPan));
        SoundTransform t(c.channelVolume, c.channelPan);
        auto channel = sound.play(0, 0, &t);
        ASSERT_TRUE(channel);
        // The first 400 frames of the channel's sound are compared with beep[0..399].
        auto out = mix(400);
        for (int i = 0; i < 400; ++i) {
            ASSERT_NEAR(out[2 * i], beep[i] * c.left, 1e-6) << "frame " << i;
            ASSERT_NEAR(out[2 * i + 1], beep[i] * c.right, 1e-6) << "frame " << i;
        }
        // Stopping the channel keeps it out of the next case's mix, where it would be summed with
        // the new channel.
        channel->stop();
    }
}

TEST_F(SoundChannelTest, ChannelsAreSummedAndLoudMixesClipAtFullScale) {
    const std::vector<float> beep = pcm("Beep");
    Sound sound("Beep");
    // Two half-scale beeps make one full-scale beep.
    auto a = sound.play(), b = sound.play();
    auto out = mix(300);
    for (int i = 0; i < 300; ++i) ASSERT_NEAR(out[2 * i], 2 * beep[i], 1e-6);
    SoundMixer::stopAll();

    // Volume 3 amplifies quiet samples threefold and clips loud ones at exactly full scale.
    SoundTransform loud(3);
    auto c = sound.play(0, 0, &loud);
    out = mix(2000);
    bool sawClip = false, sawAmplified = false;
    for (int i = 0; i < 2000; ++i) {
        // A source sample of 0.2 becomes 0.6. A sample of 0.5 becomes 1.5 and is clamped to 1.
        const double want = std::clamp(3.0 * beep[i], -1.0, 1.0);
        ASSERT_NEAR(out[2 * i], want, 1e-6) << "frame " << i;
        sawClip |= std::abs(out[2 * i]) == 1.0f;
        // Checks that some source samples lie in 0.1..0.3. Tripled, these stay under 1 (0.3 * 3 =
        // 0.9), so the unclipped path is actually tested.
        sawAmplified |= std::abs(beep[i]) > 0.1 && std::abs(beep[i]) < 0.3;
    }
    EXPECT_TRUE(sawClip);
    EXPECT_TRUE(sawAmplified);
    SoundMixer::stopAll();

    // A global volume above 1 clips the sum of channels, not each channel.
    SoundMixer::setSoundTransform(SoundTransform(2));
    auto d = Sound("Buzz").play();
    auto e = Sound("Buzz").play();
    out = mix(1000);
    for (float s : out) ASSERT_EQ(std::abs(s), 1.0f);
}

TEST_F(SoundChannelTest, ChangingAPlayingChannelsTransformAffectsTheRestOfItsSound) {
    const std::vector<float> beep = pcm("Beep");
    auto channel = Sound("Beep").play();
    // Mixing 100 frames first means the new transform applies from beep[100] onward.
    mix(100);
    // Pan 1 silences the left side and leaves the right at volume 0.5.
    channel->setSoundTransform(SoundTransform(0.5, 1));
    EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 0.5);
    auto out = mix(100);
    for (int i = 0; i < 100; ++i) {
        ASSERT_NEAR(out[2 * i], 0, 1e-6);
        ASSERT_NEAR(out[2 * i + 1], 0.5 * beep[100 + i], 1e-6);
    }
}

TEST_F(SoundChannelTest, LoopsReplayTheSoundFromTheStartTime) {
    const std::vector<float> beep = pcm("Beep");
    const int n = static_cast<int>(beep.size());
    // 441 frames is 10 ms at 44100 frames per second.
    const int from = 441;  // 10 ms
    auto channel = Sound("Beep").play(10, 2);
    auto out = mix(2 * (n - from) + 500);
    // Each play covers n - from frames, and the modulo sends the second play back to beep[from].
    for (int i = 0; i < 2 * (n - from); ++i) ASSERT_NEAR(out[2 * i], beep[from + i % (n - from)], 1e-6) << i;
    // After both plays the voice is exhausted: silence until the clock completes the channel.
    for (int i = 2 * (n - from); i < 2 * (n - from) + 500; ++i) ASSERT_EQ(out[2 * i], 0.0f);
}

struct CompletionCase {
    double startTime;
    int loops;
    double endsAt;
};

TEST_F(SoundChannelTest, CompletesWhenTheClockPassesLengthTimesPlays) {
    Sound beep("Beep");
    ASSERT_DOUBLE_EQ(beep.length(), 200);
    // {50, 2, 300} is (200 - 50) * 2 = 300 ms. Loops 0 and 1 both mean one 200 ms play. A start
    // time of 500, beyond the length, completes at the start time itself.
    const CompletionCase cases[] = {{0, 0, 200}, {0, 1, 200}, {0, 3, 600}, {50, 2, 300}, {500, 0, 0}};
    for (const CompletionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "startTime " << c.startTime << " loops " << c.loops);
        clock->set(1000);
        completions.clear();
        auto channel = beep.play(c.startTime, c.loops);
        ASSERT_TRUE(channel);
        watch(channel, "beep");
        if (c.endsAt > 0) {
            // Half a millisecond before the end, the channel must still be playing and not yet
            // completed.
            advance(c.endsAt - 0.5);
            EXPECT_TRUE(completions.empty());
            EXPECT_TRUE(channel->playing());
        }
        clock->set(1000 + c.endsAt);
        sound::update();
        // A second update at the same time checks that the completion is sent only once.
        sound::update();
        EXPECT_EQ(completions, std::vector<std::string>{"beep@" + std::to_string(1000 + static_cast<int>(c.endsAt))});
        EXPECT_FALSE(channel->playing());
        // A completed channel reports its position as the full sound length.
        EXPECT_DOUBLE_EQ(channel->position(), 200);
        EXPECT_EQ(SoundMixer::channelCount(), 0u);
        advance(5000);
        EXPECT_EQ(completions.size(), 1u);
    }
}

TEST_F(SoundChannelTest, PositionFollowsTheClockWithinEachPlay) {
    // Each of the three plays covers 200 - 20 = 180 ms, starting at 20.
    auto channel = Sound("Beep").play(20, 3);
    EXPECT_DOUBLE_EQ(channel->position(), 20);
    advance(100);
    EXPECT_DOUBLE_EQ(channel->position(), 120);
    advance(100);  // 200 ms in: 180 per play, so 20 ms into the second play
    EXPECT_DOUBLE_EQ(channel->position(), 40);
    EXPECT_DOUBLE_EQ(channel->get("position").toNumber(), 40);
}

TEST_F(SoundChannelTest, AStoppedChannelNeverCompletesAndKeepsItsPosition) {
    auto channel = Sound("Beep").play(0, 5);
    watch(channel, "beep");
    advance(120);
    // The position is fixed at 120 ms, and neither later clock time nor a second stop changes it
    // or sends a completion.
    channel->stop();
    EXPECT_FALSE(channel->playing());
    auto out = mix(200);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0; }));
    advance(10000);
    channel->stop();
    EXPECT_TRUE(completions.empty());
    EXPECT_DOUBLE_EQ(channel->position(), 120);
    EXPECT_EQ(channel->leftPeak(), 0);
}

TEST_F(SoundChannelTest, StopAllSilencesEveryChannelAndNoneCompletes) {
    Sound beep("Beep"), buzz("Buzz");
    // The last channel starts at 100, so after 50 ms its position is 150.
    std::vector<SoundChannelPtr> channels = {beep.play(), buzz.play(0, 4), beep.play(100)};
    for (auto& c : channels) watch(c, "c");
    advance(50);
    ASSERT_EQ(SoundMixer::channelCount(), 3u);
    SoundMixer::stopAll();
    EXPECT_EQ(SoundMixer::channelCount(), 0u);
    auto out = mix(500);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0; }));
    advance(5000);
    EXPECT_TRUE(completions.empty());
    EXPECT_DOUBLE_EQ(channels[0]->position(), 50);
    EXPECT_DOUBLE_EQ(channels[2]->position(), 150);
    // The mixer plays again afterwards.
    ASSERT_TRUE(beep.play());
    EXPECT_EQ(SoundMixer::channelCount(), 1u);
}

TEST_F(SoundChannelTest, TheMixerRefusesAThirtyThirdChannelUntilOneEnds) {
    Sound beep("Beep"), buzz("Buzz");
    std::vector<SoundChannelPtr> channels;
    for (std::size_t i = 0; i < Mixer::kMaxChannels; ++i) {
        // Only the first channel is a Beep (200 ms). Every other one is a Buzz (250 ms), so after
        // advance(200) only the beep has ended.
        channels.push_back(i == 0 ? beep.play() : buzz.play());
        ASSERT_TRUE(channels.back()) << i;
    }
    EXPECT_EQ(buzz.play(), nullptr);
    // A stopped channel frees its slot at once, without waiting for the clock.
    channels[5]->stop();
    EXPECT_TRUE(buzz.play());
    EXPECT_EQ(buzz.play(), nullptr);
    advance(200);  // the beep completes and frees its place
    EXPECT_TRUE(buzz.play());
    EXPECT_EQ(SoundMixer::channelCount(), Mixer::kMaxChannels);
}

TEST_F(SoundChannelTest, ASoundTheDocumentDoesNotDefineNeverPlays) {
    Sound missing("NoSuchSound");
    EXPECT_FALSE(missing.defined());
    EXPECT_EQ(missing.length(), 0);
    EXPECT_EQ(missing.play(), nullptr);
    EXPECT_EQ(Sound::definition("NoSuchSound"), std::nullopt);
    EXPECT_EQ(SoundMixer::channelCount(), 0u);

    // With no current document, even Beep is undefined, because definitions come from the current
    // document.
    Document::setCurrent(nullptr);
    EXPECT_FALSE(Sound("Beep").defined());
}

TEST_F(SoundChannelTest, CompletionsArriveInOrderOfTheirEndsAndListenersMayPlayOrStop) {
    Sound beep("Beep"), buzz("Buzz"), jingle("Jingle");
    auto longOne = jingle.play();   // 400 ms
    auto shortOne = beep.play();    // 200 ms
    auto middle = buzz.play();      // 250 ms
    auto victim = buzz.play();      // 250 ms, stopped by the middle one's listener
    watch(longOne, "jingle");
    watch(middle, "buzz");
    watch(victim, "victim");
    SoundChannelPtr chained;
    shortOne->addEventListener(Event::SOUND_COMPLETE, "chain", [&](Event&) {
        completions.push_back("beep@" + std::to_string(static_cast<int>(clock->now())));
        chained = beep.play();
        watch(chained, "chained");
    });
    // Victim also ends at 250 ms, but the expected log has no victim entry. The stop inside
    // middle's listener must therefore take effect before victim's own completion is sent.
    middle->addEventListener(Event::SOUND_COMPLETE, "stop", [&](Event&) { victim->stop(); });
    // Dropping our references must not lose the completion of a playing channel.
    shortOne.reset();
    longOne.reset();

    // All ends (beep 200, buzz 250, jingle 400) are past at once, so every completion is stamped
    // 1000. The chained beep starts at 1000 and ends at 1200.
    advance(1000);  // one late update: everything due completes, earliest end first
    EXPECT_EQ(completions, (std::vector<std::string>{"beep@1000", "buzz@1000", "jingle@1000"}));
    ASSERT_TRUE(chained);
    EXPECT_TRUE(chained->playing());  // played at 1000, due at 1200
    advance(200);
    EXPECT_EQ(completions.back(), "chained@1200");
}

TEST_F(SoundChannelTest, PeaksFollowTheSoundAndTheChannelTransform) {
    // Buzz samples are +-1, so pan 0.5 gives a right peak of 1 and a left peak of 1 - 0.5.
    SoundTransform t(1, 0.5);
    auto channel = Sound("Buzz").play(0, 0, &t);
    advance(100);
    EXPECT_DOUBLE_EQ(channel->rightPeak(), 1);
    EXPECT_DOUBLE_EQ(channel->leftPeak(), 0.5);
    auto beep = Sound("Beep").play();
    advance(10);
    // The Beep sine is at half scale, so its peak is near 0.5.
    EXPECT_NEAR(beep->leftPeak(), 0.5, 0.01);
}

TEST_F(SoundChannelTest, ScriptsReachSoundsAndChannelsByName) {
    auto sound = std::make_shared<Sound>("Beep");
    EXPECT_EQ(sound->get("length").toNumber(), 200);
    Value transform = Value::newObject();
    transform.set("volume", 0.5);
    // The script arguments are startTime, loops and a transform object whose volume the channel
    // picks up.
    Value channel = sound->call("play", {0, 2, transform});
    auto c = channel.as<SoundChannel>();
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(c->soundTransform().volume, 0.5);
    advance(250);
    // With 200 ms per play, 250 ms is 50 ms into the second play.
    EXPECT_DOUBLE_EQ(channel.get("position").toNumber(), 50);
    channel.call("stop", {});
    EXPECT_FALSE(c->playing());
    // Playing a sound the document does not define returns null to the script.
    EXPECT_TRUE(std::make_shared<Sound>("Nothing")->call("play", {}).isNull());
}

}  // namespace
}  // namespace rt::test
