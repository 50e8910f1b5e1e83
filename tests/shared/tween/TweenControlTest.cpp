/*
 * Drives TweenEngine's control calls through the TweenTest fixture, whose frames advance the clock
 * 25 ms each (16 frames are 400 ms): removing, pausing, resuming, splitting, index operations,
 * time scale and the queries. Every tween here is linear, so positions after a known number of
 * frames are exact fractions of the move. Several tests rely on removed tweens leaving null
 * entries in the engine's list until the next pass, and on the engine stopping once that list is
 * empty.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "shared/tween/TweenEngine.h"
#include "tests/shared/tween/TweenFixture.h"

namespace lark::test {
namespace {

using Log = std::vector<std::string>;

// Builds params with the linear transition, so that a value reads straight off elapsed time: after
// 10 of 40 frames of a 1 s move to 100, it is 25.
Value linear(std::initializer_list<std::pair<const char*, Value>> kv) {
    Value p = params(kv);
    p.set("transition", "linear");
    return p;
}

TEST_F(TweenTest, RemoveTweensOfOneTargetOrSomeOfItsProperties) {
    auto clip = sprite(0), other = sprite(0);
    Log log;
    // clip gets an x-y tween and an alpha tween, and other gets its own x tween. All last 0.1 s,
    // which is four frames.
    TweenEngine::addTween(clip, linear({{"x", 100}, {"y", 100}, {"time", 0.1}, {"onComplete", logger(log, "xy")}}));
    TweenEngine::addTween(clip, linear({{"alpha", 0}, {"time", 0.1}, {"onComplete", logger(log, "alpha")}}));
    TweenEngine::addTween(other, linear({{"x", 100}, {"time", 0.1}, {"onComplete", logger(log, "other")}}));
    frames(1);

    // Names that are not strings are ignored and repeated names count once.
    EXPECT_TRUE(TweenEngine::removeTweens(clip, Args{Value(5), Value("x"), Value("x"), Value("rotation")}));
    // getTweens lists the property names over the target's tweens in list order.
    EXPECT_EQ(TweenEngine::getTweens(clip).toString(), "y,alpha") << "x was split off and removed; y stays";
    EXPECT_FALSE(TweenEngine::removeTweens(clip, "rotation")) << "no tween holds it";
    // Two frames in, 50 of 100 ms: y is at 50, while x kept the 25 of the first frame.
    frames(1);
    EXPECT_EQ(clip->x(), 25) << "x stopped";
    EXPECT_EQ(clip->y(), 50);

    EXPECT_TRUE(TweenEngine::removeTweens(clip));
    EXPECT_FALSE(TweenEngine::isTweening(clip)) << "right after, though the list still holds null entries";
    EXPECT_EQ(TweenEngine::getTweenCount(clip), 0);
    EXPECT_FALSE(TweenEngine::removeTweens(clip));
    // Five frames in all, 125 ms, so only other's 0.1 s tween has run to its end.
    frames(3);
    EXPECT_EQ(log, (Log{"other"})) << "removal never completes a tween";
    EXPECT_EQ(clip->y(), 50);
}

TEST_F(TweenTest, RemoveAllTweensClearsEveryTarget) {
    auto a = sprite(0), b = sprite(0);
    Value plain = params({{"v", 0}});
    Log log;
    // a is paused, b is still in its 1 s delay, and plain has a frame-counted tween and a caller,
    // so removeAllTweens is tried on each kind.
    TweenEngine::addTween(a, linear({{"x", 100}, {"time", 0.1}, {"onComplete", logger(log, "a")}}));
    TweenEngine::addTween(b, linear({{"x", 100}, {"time", 0.5}, {"delay", 1}, {"onComplete", logger(log, "b")}}));
    TweenEngine::addTween(plain, linear({{"v", 1}, {"time", 1}, {"useFrames", true}, {"onComplete", logger(log, "v")}}));
    TweenEngine::addCaller(plain, params({{"time", 1}, {"count", 3}, {"onUpdate", logger(log, "call")}}));
    TweenEngine::pauseTweens(a);
    EXPECT_TRUE(TweenEngine::removeAllTweens());
    for (const Value& t : {Value(a), Value(b), plain}) EXPECT_FALSE(TweenEngine::isTweening(t));
    EXPECT_TRUE(TweenEngine::removeAllTweens()) << "null entries still count until the next pass";
    // 80 frames are 2 s, past every planned end, yet no callback fires and a stays at 0.
    frames(80);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(a->x(), 0);
    // Once the pass drops the null entries the engine stops, and only then does removeAllTweens
    // find nothing.
    EXPECT_FALSE(engineRunning());
    EXPECT_FALSE(TweenEngine::removeAllTweens());
}

TEST_F(TweenTest, PauseAndResumeShiftTheRestOfTheTween) {
    auto clip = sprite(0);
    Log log;
    TweenEngine::addTween(clip, linear({{"x", 100}, {"time", 1}, {"onComplete", logger(log, "done")}}));
    frames(16);  // 400 ms
    EXPECT_EQ(clip->x(), 40);
    EXPECT_TRUE(TweenEngine::pauseTweens(clip));
    EXPECT_TRUE(TweenEngine::pauseTweens(clip)) << "a tween was matched, though nothing changed";
    EXPECT_TRUE(TweenEngine::isTweening(clip));
    frames(80);  // 2 s
    EXPECT_EQ(clip->x(), 40);
    EXPECT_TRUE(TweenEngine::resumeTweens(clip));
    // 575 ms more bring the tween to 975 of 1000 ms, so x = 97.5; the paused 2 s do not count.
    frames(23);
    EXPECT_EQ(clip->x(), 97.5);
    EXPECT_TRUE(log.empty());
    frames(1);  // 3 s: two seconds later than planned
    EXPECT_EQ(log, (Log{"done"}));
    EXPECT_EQ(clip->x(), 100);
}

TEST_F(TweenTest, PausedDelayKeepsWhatIsLeftOfIt) {
    auto clip = sprite(0);
    Log log;
    // 400 ms of the 1 s delay run before the pause, and the 2 s paused add nothing to it.
    TweenEngine::addTween(clip, linear({{"x", 100}, {"time", 1}, {"delay", 1}, {"onStart", logger(log, "start")}}));
    frames(16);  // 400 ms of the delay
    TweenEngine::pauseAllTweens();
    frames(80);
    TweenEngine::resumeAllTweens();
    frames(23);  // 575 ms: 25 ms of the delay left
    EXPECT_TRUE(log.empty());
    // onStart fires on the frame where the last 25 ms of the delay run out.
    frames(1);
    EXPECT_EQ(log, (Log{"start"}));
    // 20 frames are 500 ms after the start, half of the 1 s move: x = 50.
    frames(20);
    EXPECT_EQ(clip->x(), 50);
}

TEST_F(TweenTest, PausingOnePropertySplitsTheTween) {
    auto clip = sprite(0);
    Log log;
    // onComplete records x at the moment it fires, so each part's completion can be told apart.
    TweenEngine::addTween(clip, linear({{"x", 100}, {"y", 100}, {"time", 0.2},
                                        {"onComplete", fn([&] { log.push_back("done x=" + std::to_string(int(clip->x()))); })}}));
    frames(2);
    // Two frames in, x and y stand at 25. The 7 is not a name, and only x is paused.
    EXPECT_TRUE(TweenEngine::pauseTweens(clip, "x", 7));
    // getTweenCount counts properties, not tweens: x and y.
    EXPECT_EQ(TweenEngine::getTweenCount(clip), 2);
    EXPECT_EQ(TweenEngine::getTweens(clip).toString(), "y,x") << "x moved to a new tween at the end of the list";
    // Six more frames bring y to 8 frames, the full 200 ms, and fire onComplete while x still
    // holds 25.
    frames(6);
    EXPECT_EQ(clip->x(), 25) << "the paused part stays";
    EXPECT_EQ(clip->y(), 100) << "the other part runs on";
    EXPECT_EQ(log, (Log{"done x=25"})) << "each part keeps the callbacks";
    EXPECT_TRUE(TweenEngine::resumeTweens(clip, "x"));
    // x's remaining 150 ms take the six frames.
    frames(6);
    EXPECT_EQ(clip->x(), 100);
    EXPECT_EQ(log, (Log{"done x=25", "done x=100"}));
}

// Index operations address the engine's list of tweens directly; here it holds one tween with x, y
// and z.
TEST_F(TweenTest, IndexOperationsRefuseWhatTheyCannotDo) {
    auto clip = sprite();
    TweenEngine::addTween(clip, linear({{"x", 1}, {"y", 2}, {"z", 3}, {"time", 1}}));
    EXPECT_FALSE(TweenEngine::pauseTweenByIndex(5));
    EXPECT_FALSE(TweenEngine::resumeTweenByIndex(0)) << "not paused";
    EXPECT_TRUE(TweenEngine::pauseTweenByIndex(0));
    EXPECT_FALSE(TweenEngine::pauseTweenByIndex(0)) << "already paused";
    EXPECT_TRUE(TweenEngine::resumeTweenByIndex(0));

    // splitTweens moves x and z into a new tween at the end of the list and returns its index, 1.
    EXPECT_EQ(TweenEngine::splitTweens(0, {"x", "z"}), 1u);
    EXPECT_EQ(TweenEngine::getTweens(clip).toString(), "y,x,z");
    // Removal leaves a null at index 0 instead of shifting x,z down, so index 0 can no longer be
    // paused.
    EXPECT_TRUE(TweenEngine::removeTweenByIndex(0));
    EXPECT_FALSE(TweenEngine::pauseTweenByIndex(0)) << "a removed entry";
    EXPECT_EQ(TweenEngine::getTweens(clip).toString(), "x,z");
}

// A caller has no properties, so pausing or removing by name matches nothing. It keeps running:
// four calls over 0.1 s, one per frame.
TEST_F(TweenTest, NamedOperationsLeaveCallersAlone) {
    Value target = params({{"v", 0}});
    int calls = 0;
    TweenEngine::addCaller(target, params({{"time", 0.1}, {"count", 4}, {"onUpdate", fn([&] { ++calls; })}}));
    EXPECT_FALSE(TweenEngine::pauseTweens(target, "v"));
    EXPECT_FALSE(TweenEngine::removeTweens(target, "v"));
    frames(4);
    EXPECT_EQ(calls, 4);
}

TEST_F(TweenTest, TimeScaleKeepsProgressAndChangesTheRest) {
    auto clip = sprite(0);
    TweenEngine::addTween(clip, linear({{"x", 100}, {"time", 1}}));
    frames(20);  // halfway
    EXPECT_EQ(clip->x(), 50);
    TweenEngine::setTimeScale(2);
    // At scale 2, nine frames (225 ms) move the tween 450 ms, to 950 of 1000: x = 95.
    frames(9);
    EXPECT_EQ(clip->x(), 95);
    frames(1);  // the remaining half took 0.25 s
    EXPECT_EQ(clip->x(), 100);
    EXPECT_FALSE(TweenEngine::isTweening(clip));

    // New tweens divide their time by the scale.
    TweenEngine::addTween(clip, linear({{"y", 100}, {"time", 0.2}}));
    // 0.2 s divided by 2 is 0.1 s, so two frames (50 ms) are half of it.
    frames(2);
    EXPECT_EQ(clip->y(), 50);
    TweenEngine::removeAllTweens();

    // Zero and below become the lower bound 0.00001: 0.1 ms of tween now takes 10 s.
    TweenEngine::setTimeScale(0);
    Value probe = params({{"v", 0}});
    TweenEngine::addTween(probe, linear({{"v", 100}, {"time", 0.0001}}));
    // 200 frames are 5 s, half of the 10 s the scaled tween now needs: v = 50.
    frames(200);
    EXPECT_NEAR(probe.get("v").toNumber(), 50, 1e-9);
    TweenEngine::setTimeScale(std::nan(""));  // back to 1: the rest (5 s at the old speed) takes 0.05 ms
    frames(1);
    EXPECT_EQ(probe.get("v").toNumber(), 100);
}

TEST_F(TweenTest, QueriesCountPropertiesOfPresentTweens) {
    auto clip = sprite();
    EXPECT_FALSE(TweenEngine::isTweening(clip)) << "engine stopped";
    EXPECT_EQ(TweenEngine::getTweens(clip).toString(), "");
    EXPECT_EQ(TweenEngine::getTweenCount(clip), 0);
    TweenEngine::addTween(clip, linear({{"x", 1}, {"y", 1}, {"alpha", 0}, {"time", 1}}));
    TweenEngine::addTween(clip, linear({{"rotation", 10}, {"time", 1}}));
    TweenEngine::addTween(sprite(), linear({{"x", 1}, {"time", 1}}));
    // clip's x, y and alpha plus rotation make four properties; the other sprite's x is not
    // counted.
    EXPECT_EQ(TweenEngine::getTweenCount(clip), 4);
    auto names = TweenEngine::getTweens(clip).asArray()->items();
    std::vector<std::string> got;
    for (const Value& n : names) got.push_back(n.toString());
    // Sorted so that the check does not depend on list order.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"alpha", "rotation", "x", "y"}));
    TweenEngine::pauseTweens(clip);
    EXPECT_TRUE(TweenEngine::isTweening(clip)) << "paused tweens count";
}

// liveTweenCount counts tweens and callers, not properties.
TEST_F(TweenTest, LiveTweensAreCountedUntilTheyEndOrAreRemoved) {
    EXPECT_EQ(TweenEngine::liveTweenCount(), 0u) << "engine stopped";
    auto clip = sprite();
    TweenEngine::addTween(clip, linear({{"x", 1}, {"y", 1}, {"time", 0.1}}));
    TweenEngine::addTween(sprite(), linear({{"x", 1}, {"time", 1}}));
    TweenEngine::addCaller(clip, params({{"time", 1}, {"count", 3}, {"onUpdate", fn([] {})}}));
    EXPECT_EQ(TweenEngine::liveTweenCount(), 3u) << "tweens, not properties; callers too";
    TweenEngine::pauseTweens(clip);
    EXPECT_EQ(TweenEngine::liveTweenCount(), 3u) << "paused tweens are still alive";
    TweenEngine::resumeTweens(clip);
    // Eight frames are 200 ms, so the 0.1 s tween has ended.
    frames(8);  // the 0.1 s tween ends
    EXPECT_EQ(TweenEngine::liveTweenCount(), 2u);
    // Removing by target with no names takes clip's caller too, unlike the named operations. The
    // count drops at once, before the next pass clears the null entries.
    TweenEngine::removeTweens(clip);
    EXPECT_EQ(TweenEngine::liveTweenCount(), 1u);
    TweenEngine::removeAllTweens();
    EXPECT_EQ(TweenEngine::liveTweenCount(), 0u);
}

}  // namespace
}  // namespace lark::test
