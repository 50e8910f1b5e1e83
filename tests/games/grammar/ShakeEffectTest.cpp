// The shake of a wrong move: amplitudes die down a pixel a frame from the cap, a second shake prolongs and
// re-centres the running one with its single listener, and the owner leaving ends every shake it started.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "games/grammar/ShakeEffect.h"
#include "runtime/clock/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/timeline/FrameLoop.h"
#include "runtime/value/Math.h"

namespace lark::test {
namespace {

class Shake : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Clock::install(std::make_shared<rt::VirtualClock>());
        stage = rt::make<rt::Stage>(400, 700, 40);
        loop = std::make_unique<rt::FrameLoop>(stage);
        effect = rt::make<ShakeEffect>();
        rt::Math::seedRandom(7);
    }
    rt::MovieClipPtr clipAt(double x, double y) {
        auto c = rt::make<rt::MovieClip>();
        c->setX(x);
        c->setY(y);
        stage->addChild(c);
        return c;
    }
    // Runs frames until the clip stops shaking; returns the largest offset from `centre` seen on each frame.
    std::vector<double> offsetsUntilStill(const rt::MovieClipPtr& c, double cx, double cy, int cap = 100) {
        std::vector<double> seen;
        for (int i = 0; i < cap && ShakeEffect::isShaking(*c); ++i) {
            loop->runFrames(1);
            seen.push_back(std::max(std::abs(c->x() - cx), std::abs(c->y() - cy)));
        }
        return seen;
    }
    static bool listens(const rt::MovieClipPtr& c) { return c->hasEventListener(rt::Event::ENTER_FRAME); }

    std::shared_ptr<rt::Stage> stage;
    std::unique_ptr<rt::FrameLoop> loop;
    std::shared_ptr<ShakeEffect> effect;
};

TEST_F(Shake, AmplitudesDieDownFromTheCapAndTheListenerGoesAtTheEnd) {
    struct Case {
        int frames, amount;
        std::vector<double> amplitudes;
    };
    const std::vector<Case> cases{
        {15, 10, {10, 10, 10, 10, 10, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},  // the games' shake
        {10, 30, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},                      // the defaults: the cap is never reached
        {5, 30, {5, 4, 3, 2, 1}},
        {0, 10, {0}},  // one still frame, then the count is reset
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.frames << " frames, cap " << c.amount);
        auto clip = clipAt(100, 200);
        effect->shake(clip, c.frames, c.amount);
        EXPECT_EQ(clip->get("startPosition").get("x").toNumber(), 100);
        if (c.frames == 0) {
            // A shake of no frames is not "shaking", yet it has its listener for the one frame it runs.
            EXPECT_TRUE(listens(clip));
            loop->runFrames(1);
            EXPECT_EQ(clip->x(), 100);
            EXPECT_EQ(clip->y(), 200);
        } else {
            auto seen = offsetsUntilStill(clip, 100, 200);
            ASSERT_EQ(seen.size(), c.amplitudes.size());
            for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_LE(seen[i], c.amplitudes[i] / 2 + 1e-9) << i;
            // The early frames really move the clip (up to half the amplitude off the centre).
            EXPECT_GT(*std::max_element(seen.begin(), seen.begin() + std::min<std::size_t>(seen.size(), 3)),
                      c.amplitudes[0] / 8);
        }
        EXPECT_EQ(clip->get("_shakeTime").toNumber(), 0);
        EXPECT_FALSE(listens(clip));
        EXPECT_LE(std::abs(clip->x() - 100), 0.5) << "the last frame runs with amplitude 1";
    }
}

TEST_F(Shake, ASecondShakeProlongsAndRecentresWithOneListener) {
    auto clip = clipAt(50, 60);
    effect->shake(clip, 15, 10);
    loop->runFrames(5);
    const double x = clip->x(), y = clip->y();
    effect->shake(clip, 15, 10);
    EXPECT_EQ(clip->get("_shakeTime").toNumber(), 25);
    EXPECT_EQ(clip->get("startPosition").get("x").toNumber(), x);
    EXPECT_EQ(clip->get("startPosition").get("y").toNumber(), y);
    EXPECT_EQ(offsetsUntilStill(clip, x, y).size(), 25u) << "one move a frame, not two";
    EXPECT_FALSE(listens(clip));

    // After a shake has run out, a new one starts afresh about where the clip stands.
    effect->shake(clip, 3, 10);
    EXPECT_TRUE(listens(clip));
    EXPECT_EQ(clip->get("_shakeTime").toNumber(), 3);
}

TEST_F(Shake, ClipsShakeIndependentlyAndLeavingEndsEveryShake) {
    auto a = clipAt(10, 10), b = clipAt(300, 300);
    effect->shake(a, 3, 10);
    effect->shake(b, 15, 10);
    loop->runFrames(3);
    EXPECT_FALSE(listens(a));
    EXPECT_TRUE(listens(b));
    EXPECT_LE(std::abs(b->x() - 300), 5.0);

    effect->stopAll();
    EXPECT_FALSE(listens(b));
    EXPECT_EQ(b->get("_shakeTime").toNumber(), 0);
    const double x = b->x();
    loop->runFrames(2);
    EXPECT_EQ(b->x(), x) << "a stopped shake moves the clip no more";

    // A shake whose owner is gone does nothing on the next frames.
    effect->shake(a, 10, 10);
    effect.reset();
    const double ax = a->x();
    loop->runFrames(2);
    EXPECT_EQ(a->x(), ax);
}

}  // namespace
}  // namespace lark::test
