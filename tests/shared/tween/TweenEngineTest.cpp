/*
 * Exercises the static TweenEngine through the TweenTest fixture: each test adds tweens or callers
 * to sprites or plain objects, steps the frame loop with frames(n), and checks the written values,
 * the order of callbacks and the messages collected in traces. The tests' own timings show that
 * one frame is 25 ms of clock time. engineRunning() reports whether the engine still listens to
 * frames, which lets tests check when it stops. Tests that change the list from inside a callback
 * show how a single frame pass handles tweens that are added or removed while it runs.
 */
#include "shared/tween/TweenEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "shared/tween/CallbackScope.h"
#include "shared/tween/Equations.h"
#include "tests/shared/tween/TweenFixture.h"

namespace lark::test {
namespace {

using Log = std::vector<std::string>;

// ---- creation, timing, callbacks ----------------------------------------------------------------

TEST_F(TweenTest, CallbacksRunInOrderAndTheLastUpdateWritesExactEndValues) {
    // Alpha is moved off 1 so that the end value 1 is a real change and has to be written.
    auto clip = sprite(0);
    clip->setAlpha(0.25);
    Log log;
    std::vector<double> xs;
    // The default easing passes the end just before it; the games still compare the end values exactly.
    TweenEngine::addTween(clip, params({{"x", 123.4},
                                        {"alpha", 1},
                                        {"scaleX", 0.83},
                                        {"time", 0.09},  // the last frame comes after the end
                                        {"onStart", logger(log, "start")},
                                        {"onUpdate", fn([&] {
                                             log.push_back("update");
                                             xs.push_back(clip->x());
                                         })},
                                        {"onComplete", logger(log, "complete")},
                                        {"onCompleteParams", Value::newArray({"a", 2})}}));
    EXPECT_EQ(clip->x(), 0) << "nothing is written before the first frame";
    // At 25 ms a frame, three frames reach 75 ms of the 90 ms tween: it has started and updated
    // three times but has not completed.
    frames(3);
    EXPECT_EQ(log, (Log{"start", "update", "update", "update"}));
    // The fourth frame lands at 100 ms, past the 90 ms end, so its update writes the exact end
    // values; onComplete then logs its params joined after the tag.
    frames(1);
    EXPECT_EQ(log, (Log{"start", "update", "update", "update", "update", "complete:a,2"}));
    ASSERT_EQ(xs.size(), 4u);
    EXPECT_LT(xs[0], xs[1]);
    EXPECT_LT(xs[1], xs[2]);
    EXPECT_EQ(xs[3], 123.4) << "onUpdate of the last frame sees the end value";
    EXPECT_EQ(clip->x(), 123.4);
    EXPECT_EQ(clip->alpha(), 1);
    EXPECT_EQ(clip->scaleX(), 0.83);

    EXPECT_TRUE(engineRunning()) << "the frame after the last tween ends still runs the engine";
    // With the list empty, one more frame stops the engine; the frames after that call nothing.
    frames(1);
    EXPECT_FALSE(engineRunning());
    frames(3);
    EXPECT_EQ(log.size(), 6u);
}

TEST_F(TweenTest, StartValuesAreReadOnTheFirstUpdateAfterOnStart) {
    auto clip = sprite(0);
    // onStart runs before the start values are read, so its write of 60 becomes the start even
    // though x is moved to 20 after addTween.
    TweenEngine::addTween(clip, params({{"x", 100},
                                        {"time", 0.1},
                                        {"transition", "linear"},
                                        {"onStart", fn([&] { clip->setX(60); })}}));
    clip->setX(20);  // moved again before the tween starts: still not the start
    // 25 ms of a 100 ms linear tween gives 60 + (100 - 60) * 0.25 = 70; the next frame gives 60 +
    // 40 * 0.5 = 80.
    frames(1);
    EXPECT_EQ(clip->x(), 70) << "from 60 at a quarter of the way";
    frames(1);
    EXPECT_EQ(clip->x(), 80);
}

TEST_F(TweenTest, ZeroDurationTweenCompletesInsideAddTween) {
    auto clip = sprite(5);
    Log log;
    // With time 0, start, update and complete all run inside addTween, and the call still returns
    // true.
    EXPECT_TRUE(TweenEngine::addTween(clip, params({{"x", 100},
                                                    {"time", 0},
                                                    {"onStart", logger(log, "start")},
                                                    {"onUpdate", logger(log, "update")},
                                                    {"onComplete", logger(log, "complete")}})));
    EXPECT_EQ(clip->x(), 100);
    EXPECT_EQ(log, (Log{"start", "update", "complete"}));
    EXPECT_FALSE(TweenEngine::isTweening(clip));
    EXPECT_TRUE(TweenEngine::removeAllTweens()) << "its null entry waits for the next frame pass";
    frames(1);
    EXPECT_FALSE(TweenEngine::removeAllTweens()) << "the pass cut it out";
    // The list is now empty, but the engine keeps its frame listener for one more frame, as in the
    // first test.
    EXPECT_TRUE(engineRunning());
    frames(1);
    EXPECT_FALSE(engineRunning());
    EXPECT_FALSE(TweenEngine::removeAllTweens()) << "a stopped engine has no list";
}

TEST_F(TweenTest, TweenWithoutPropertiesIsADelay) {
    Log log;
    Value holder = Value::newObject();
    // Only time and onComplete are given, so nothing is animated and the tween just waits 100 ms;
    // the fourth 25 ms frame reaches that.
    TweenEngine::addTween(holder, params({{"time", 0.1}, {"onComplete", logger(log, "done")}}));
    frames(3);
    EXPECT_TRUE(log.empty());
    frames(1);
    EXPECT_EQ(log, (Log{"done"}));
    // A target with no properties to check gives no missing-property trace.
    EXPECT_TRUE(traces.empty());
}

TEST_F(TweenTest, DelayHoldsTheTweenBack) {
    auto clip = sprite(0);
    Log log;
    TweenEngine::addTween(clip, params({{"x", 100},
                                        {"time", 0.05},
                                        {"delay", 0.05},
                                        {"transition", "linear"},
                                        {"onStart", logger(log, "start")}}));
    frames(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(clip->x(), 0);
    frames(1);  // 50 ms: the delay is over, the tween starts at t = 0
    EXPECT_EQ(log, (Log{"start"}));
    EXPECT_EQ(clip->x(), 0);
    // At 75 ms the tween is 25 ms into its 50 ms run, so x is halfway to 100.
    frames(1);
    EXPECT_EQ(clip->x(), 50);
    frames(1);
    EXPECT_EQ(clip->x(), 100);
    EXPECT_FALSE(TweenEngine::isTweening(clip));
}

TEST_F(TweenTest, FrameTweensCountFramesNotMilliseconds) {
    Value byFrames = params({{"v", 0}});
    Value byTime = params({{"v", 0}});
    // Both tweens move v from 0 to 40 linearly: one over 40 frames, the other over 1 second.
    TweenEngine::addTween(byFrames, params({{"v", 40}, {"time", 40}, {"useFrames", true}, {"transition", "linear"}}));
    TweenEngine::addTween(byTime, params({{"v", 40}, {"time", 1}, {"transition", "linear"}}));
    // A stall of half a second: the loop runs only a few late frames and drops the rest.
    clock->advance(500);
    loop->tick(clock->now());
    // Three of forty frames give 40 * 3 / 40 = 3, while the timed tween sees 500 of 1000 ms and
    // gives 40 * 0.5 = 20.
    EXPECT_EQ(byFrames.get("v").toNumber(), 3) << "three frames ran";
    EXPECT_EQ(byTime.get("v").toNumber(), 20) << "half a second passed";
    // Clearing the list and running two idle frames lets the engine stop, so the next tween
    // restarts the frame count.
    TweenEngine::removeAllTweens();
    frames(2);

    // Frames count from the engine's start: a fresh start counts from 0 again.
    ASSERT_FALSE(engineRunning());
    Value probe = params({{"v", 0}});
    TweenEngine::addTween(probe, params({{"v", 10}, {"time", 2}, {"useFrames", true}, {"transition", "linear"}}));
    // Frame 1 of 2 gives 10 * 1 / 2 = 5, and frame 2 gives the end value, 10.
    frames(1);
    EXPECT_EQ(probe.get("v").toNumber(), 5);
    frames(1);
    EXPECT_EQ(probe.get("v").toNumber(), 10);
}

TEST_F(TweenTest, FrameTweenStepsOneFramePerTick) {
    Value probe = params({{"v", 0}});
    // useFrames given as the string "1" counts as on, and the delay of 2 is counted in frames too.
    TweenEngine::addTween(probe, params({{"v", 40}, {"time", 4}, {"delay", 2}, {"useFrames", "1"},
                                         {"transition", "linear"}}));
    std::vector<double> vs;
    for (int i = 0; i < 6; ++i) {
        frames(1);
        vs.push_back(probe.get("v").toNumber());
    }
    // Frame 1 is still in the delay and frame 2 starts the tween at t = 0; frames 3 to 6 then give
    // 1/4 to 4/4 of 40.
    EXPECT_EQ(vs, (std::vector<double>{0, 0, 10, 20, 30, 40}));
}

TEST_F(TweenTest, SkipUpdatesRestsBetweenWrites) {
    Value probe = params({{"v", 0}});
    int updates = 0;
    // skipUpdates 2 writes on one frame and rests on the two after it, so writes land on frames 1,
    // 4, 7 and 10.
    TweenEngine::addTween(probe, params({{"v", 100}, {"time", 10}, {"useFrames", true}, {"skipUpdates", 2},
                                         {"transition", "linear"}, {"onUpdate", fn([&] { ++updates; })}}));
    std::vector<double> vs;
    for (int i = 0; i < 10; ++i) {
        frames(1);
        vs.push_back(probe.get("v").toNumber());
    }
    // Each write is 100 * frame / 10, and rested frames keep the last written value; onUpdate runs
    // only on frames that write, four times in all.
    EXPECT_EQ(vs, (std::vector<double>{10, 10, 10, 40, 40, 40, 70, 70, 70, 100}));
    EXPECT_EQ(updates, 4);
}

TEST_F(TweenTest, RoundedWritesRoundHalvesUp) {
    Value up = params({{"v", 0}});
    Value down = params({{"v", 0}});
    TweenEngine::addTween(up, params({{"v", 25}, {"time", 2}, {"useFrames", true}, {"rounded", true},
                                      {"transition", "linear"}}));
    TweenEngine::addTween(down, params({{"v", -25}, {"time", 2}, {"useFrames", true}, {"rounded", 1},
                                        {"transition", "linear"}}));
    // Halfway, 12.5 rounds to 13 and -12.5 rounds to -12, so halves go toward positive infinity;
    // rounded also accepts 1 as true.
    frames(1);
    EXPECT_EQ(up.get("v").toNumber(), 13);
    EXPECT_EQ(down.get("v").toNumber(), -12);
}

TEST_F(TweenTest, MissingPropertyIsReportedAndStillAnimatedFromItsEnd) {
    auto clip = sprite();
    // wobble is neither a property of the sprite nor registered, so addTween prints one error but
    // still keeps the tween.
    TweenEngine::addTween(clip, params({{"wobble", 7}, {"time", 0.05}}));
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0],
              "## [TweenEngine] Error: The property 'wobble' doesn't seem to be a normal object property of "
              "[object Sprite] or a registered special property.");
    frames(1);
    // At 25 ms of 50 ms the value is already 7, because the start and the end are both 7.
    EXPECT_EQ(clip->get("wobble").toNumber(), 7) << "a start read as NaN starts from the end value";
}

TEST_F(TweenTest, TargetsAndRejectedCalls) {
    // Each falsy target, including NaN and the empty string, is refused; the engine check after
    // the loop shows that none of them started it.
    for (const Value& v : {Value(), Value::null(), Value(false), Value(0), Value(std::nan("")), Value("")})
        EXPECT_FALSE(TweenEngine::addTween(v, params({{"x", 1}}))) << v.toString();
    EXPECT_FALSE(engineRunning());

    // An array of targets: one tween each, from the array as it was.
    auto a = sprite(0), b = sprite(10);
    Value targets = Value::newArray({a, b});
    // Each element gets its own tween when addTween is called, so clearing the array afterwards
    // changes nothing; 50 ms ends both tweens.
    EXPECT_TRUE(TweenEngine::addTween(targets, params({{"x", 50}, {"time", 0.05}, {"transition", "linear"}})));
    targets.asArray()->items().clear();
    frames(2);
    EXPECT_EQ(a->x(), 50);
    EXPECT_EQ(b->x(), 50);

    EXPECT_TRUE(TweenEngine::addTween(Value::newArray(), params({{"time", 1}}))) << "nothing to do, still true";
    // A null parameter object is refused, and so is a transition that is neither a name nor a
    // function; neither call leaves a tween on a.
    EXPECT_FALSE(TweenEngine::addTween(a, Value::null()));
    EXPECT_FALSE(TweenEngine::addTween(a, params({{"x", 1}, {"transition", 5}})));
    EXPECT_FALSE(TweenEngine::isTweening(a));
}

TEST_F(TweenTest, ParametersInheritFromBase) {
    Value probe = params({{"v", 0}});
    Value base = params({{"time", 4}, {"useFrames", true}, {"transition", "linear"}});
    // base supplies time, useFrames and transition, and the own v of 8 over 4 frames gives 2 on
    // frame 1.
    TweenEngine::addTween(probe, params({{"base", base}, {"v", 8}}));
    frames(1);
    EXPECT_EQ(probe.get("v").toNumber(), 2);
    EXPECT_TRUE(traces.empty()) << "'base' is not taken as a property";
}

TEST_F(TweenTest, TargetOffTheStageKeepsWorkingAndIsReleasedAfterwards) {
    std::weak_ptr<rt::Sprite> watch;
    Value seenThis;
    {
        // The sprite lives only inside this block; after it ends, the test keeps just a weak
        // pointer, so the pointer stays alive only if something else holds the sprite.
        auto clip = sprite(0);
        watch = clip;
        TweenEngine::addTween(clip, params({{"x", 30}, {"time", 0.05}, {"transition", "linear"},
                                            {"onComplete", fn([&] { seenThis = CallbackScope::current(); })}}));
        stage->removeChild(clip);
    }
    frames(1);
    ASSERT_FALSE(watch.expired()) << "the tween holds its target";
    // 25 ms of a 50 ms linear tween is half of 30, which is 15.
    EXPECT_EQ(watch.lock()->x(), 15);
    frames(1);
    EXPECT_EQ(seenThis.as<rt::Sprite>(), watch.lock()) << "callbacks run on the target by default";
    // seenThis holds the sprite as well; without clearing it, that reference alone would keep the
    // sprite alive and the expiry check would fail.
    seenThis = Value();
    frames(2);
    EXPECT_TRUE(watch.expired()) << "nothing keeps a finished tween's target";
}

TEST_F(TweenTest, CallbackScopesAndArguments) {
    auto clip = sprite();
    Value other = Value::newObject();
    Log log;
    auto scopeOf = [&](const char* tag) {
        // The callback logs its tag, whether CallbackScope::current() is other or clip, and how
        // many arguments it received.
        return Value::function([&log, tag, clip, other](const Args& a) {
            Value self = CallbackScope::current();
            log.push_back(std::string(tag) + (self.strictEquals(other) ? "=other" : self.strictEquals(clip) ? "=clip" : "=?") +
                          ":" + std::to_string(a.size()));
            return Value();
        });
    };
    // time 0.025 is exactly one frame, so start, update and complete all run in the first frame.
    TweenEngine::addTween(clip, params({{"x", 1},
                                        {"time", 0.025},
                                        {"onStart", scopeOf("start")},
                                        {"onStartScope", other},
                                        {"onStartParams", Value::newArray({1, 2})},
                                        {"onUpdate", scopeOf("update")},
                                        {"onUpdateScope", Value::null()},
                                        {"onComplete", scopeOf("complete")},
                                        {"onCompleteParams", Value::newArray({"x"})}}));
    frames(1);
    // onStartScope selects other and its params give two arguments; a null onUpdateScope falls
    // back to the target; onComplete keeps the target scope and receives one argument.
    EXPECT_EQ(log, (Log{"start=other:2", "update=clip:0", "complete=clip:1"}));
    EXPECT_TRUE(CallbackScope::current().isUndefined());
}

// ---- overwriting --------------------------------------------------------------------------------

TEST_F(TweenTest, NewerTweenTakesOverlappingPropertiesOncePerProperty) {
    auto clip = sprite(0);
    Log log;
    // The sprite's alpha is expected to start at 1: the later check wants 1 - 200/1500 after 200
    // ms of a linear fade to 0.
    TweenEngine::addTween(clip, params({{"x", 100}, {"y", 100}, {"alpha", 0}, {"time", 1.5}, {"transition", "linear"},
                                        {"onOverwrite", logger(log, "overwritten")},
                                        {"onOverwriteParams", Value::newArray({"old"})},
                                        {"onComplete", logger(log, "old done")}}));
    frames(4);  // 100 ms in
    // Starts when the older one still runs (1 s from now until 2 s, the older ends at 1.5 s): they overlap.
    TweenEngine::addTween(clip, params({{"x", -50}, {"y", -50}, {"time", 1}, {"delay", 1}, {"transition", "linear"}}));
    // The older tween loses x and y, and onOverwrite runs once for each of them, with its params.
    EXPECT_EQ(log, (Log{"overwritten:old", "overwritten:old"}));
    // The count is of animated properties: alpha from the older tween plus x and y from the newer
    // one.
    EXPECT_EQ(TweenEngine::getTweenCount(clip), 3) << "alpha stays with the older tween";
    const double xBefore = clip->x();
    // Four more frames make 200 ms since the older tween started.
    frames(4);
    EXPECT_EQ(clip->x(), xBefore) << "x waits for the newer tween's delay";
    EXPECT_NEAR(clip->alpha(), 1 - 200.0 / 1500, 1e-12) << "alpha runs on with the older tween";

    // A tween whose only property is taken is removed: it never completes.
    auto other = sprite(0);
    Log otherLog;
    TweenEngine::addTween(other, params({{"x", 10}, {"time", 1}, {"onComplete", logger(otherLog, "done")},
                                         {"onOverwrite", logger(otherLog, "overwritten")}}));
    // The newer tween takes x, which is the older one's only property, so the older tween is
    // removed after one overwrite call.
    TweenEngine::addTween(other, params({{"x", 20}, {"time", 0.05}, {"transition", "linear"}}));
    EXPECT_EQ(otherLog, (Log{"overwritten"}));
    EXPECT_EQ(TweenEngine::getTweenCount(other), 1);
    // 50 frames run well past the older tween's 1 s end, yet its onComplete never runs; x ends at
    // the newer tween's 20.
    frames(50);
    EXPECT_EQ(otherLog, (Log{"overwritten"}));
    EXPECT_EQ(other->x(), 20);
}

TEST_F(TweenTest, TweensThatOnlyTouchInTimeDoNotOverwrite) {
    auto clip = sprite(0);
    Log log;
    TweenEngine::addTween(clip, params({{"x", 100}, {"time", 0.1}, {"transition", "linear"},
                                        {"onOverwrite", logger(log, "overwritten")},
                                        {"onComplete", logger(log, "first")}}));
    // The second tween starts at 100 ms, exactly when the first ends; touching ends do not count
    // as overlap, so nothing is overwritten.
    TweenEngine::addTween(clip, params({{"x", 0}, {"time", 0.1}, {"delay", 0.1}, {"transition", "linear"},
                                        {"onComplete", logger(log, "second")}}));
    // Another target's tween never touches these.
    TweenEngine::addTween(sprite(), params({{"x", 5}, {"time", 0.1}}));
    // At 100 ms the first tween completes at its end value.
    frames(4);
    EXPECT_EQ(clip->x(), 100);
    EXPECT_EQ(log, (Log{"first"}));
    frames(2);
    EXPECT_EQ(clip->x(), 50) << "the second starts where the first ended";
    frames(2);
    EXPECT_EQ(log, (Log{"first", "second"}));
    EXPECT_EQ(clip->x(), 0);
}

TEST_F(TweenTest, PausedTweensAreOverwrittenAndCallersNever) {
    auto clip = sprite(0);
    Log log;
    TweenEngine::addTween(clip, params({{"x", 100}, {"time", 1}, {"onOverwrite", logger(log, "x")}}));
    // The caller shares the target but animates no properties.
    TweenEngine::addCaller(clip, params({{"time", 1}, {"count", 2}, {"onOverwrite", logger(log, "caller")}}));
    TweenEngine::pauseTweens(clip);
    // The new x overlaps the paused x tween, so that tween is overwritten; the caller has no
    // property to lose and gets no overwrite call.
    TweenEngine::addTween(clip, params({{"x", 5}, {"time", 1}}));
    EXPECT_EQ(log, (Log{"x"}));
    // getTweens lists property names, so only the new x shows and the caller adds nothing.
    EXPECT_EQ(TweenEngine::getTweens(clip).toString(), "x");
    // The call returns true because something is still left to remove.
    EXPECT_TRUE(TweenEngine::removeTweens(clip));
}

// ---- special properties -------------------------------------------------------------------------

TEST_F(TweenTest, SpecialPropertyReadsAndWritesThroughItsFunctions) {
    auto clip = sprite();
    Log log;
    // "_scale" moves both scales; its preparation halves the given end value.
    TweenEngine::registerSpecialProperty(
        "_scale",
        Value::function([&log](const Args& a) {
            // The getter receives the target, the registered parameter array and a scratch object,
            // and it reads scaleX as the start.
            log.push_back("get:" + a[1].toString());
            a[2].set("seen", true);
            return a[0].get("scaleX");
        }),
        Value::function([](const Args& a) {
            // The setter receives the target and the value, and at index 3 the same scratch object
            // the getter filled.
            a[0].set("scaleX", a[1]);
            a[0].set("scaleY", a[1]);
            EXPECT_TRUE(a[3].get("seen").toBoolean()) << "the same scratch object as the read";
            return Value();
        }),
        Value::newArray({"p"}),
        Value::function([&log](const Args& a) {
            // The third argument of the preparation function is the given end value, the string
            // "6" here, and it returns 3.
            log.push_back("pre:" + a[2].toString());
            return Value(a[2].toNumber() / 2);
        }));
    TweenEngine::addTween(clip, params({{"_scale", "6"}, {"time", 2}, {"useFrames", true}, {"transition", "linear"}}));
    EXPECT_TRUE(traces.empty()) << "a registered special property is not reported";
    frames(1);
    // Preparation runs before the first read of the start value.
    EXPECT_EQ(log, (Log{"pre:6", "get:p"}));
    // Frame 1 of 2 gives 1 + (3 - 1) / 2 = 2, written to both scales.
    EXPECT_EQ(clip->scaleX(), 2);
    EXPECT_EQ(clip->scaleY(), 2);
    frames(1);
    EXPECT_EQ(clip->scaleY(), 3);
}

TEST_F(TweenTest, SplitterAndModifierParameters) {
    Value probe = params({{"x", 0}, {"y", 0}, {"z", 0}});
    // "_xy" stands for x and y; "_xyz" for "_xy" (split once more) and z.
    TweenEngine::registerSpecialPropertySplitter("_xy", Value::function([](const Args& a) {
        // A splitter receives the value and returns name/value entries; here x gets 10 and y gets
        // 20.
        return Value::newArray({params({{"name", "x"}, {"value", a[0]}, {"arrayIndex", 0}}),
                                params({{"name", "y"}, {"value", a[0].toNumber() * 2}, {"arrayIndex", 1}})});
    }));
    TweenEngine::registerSpecialPropertySplitter("_xyz", Value::function([](const Args& a) {
        // _xyz yields _xy, which is split again into x and y, plus z with a fixed 3.
        return Value::newArray({params({{"name", "_xy"}, {"value", a[0]}}), params({{"name", "z"}, {"value", 3}})});
    }));
    // "_step" makes x move in whole steps of the given size.
    TweenEngine::registerSpecialPropertyModifier(
        "_step",
        Value::function([](const Args& a) {
            // The first modifier function attaches parameters to the names it lists: x gets [4],
            // and the entry for unused has no effect because nothing tweens it.
            return Value::newArray({params({{"name", "x"}, {"parameters", Value::newArray({a[0]})}}),
                                    params({{"name", "unused"}, {"parameters", Value::newArray({1})}})});
        }),
        Value::function([](const Args& a) {
            // The second function receives begin, end, the fraction of the way and the parameters,
            // and floors the linear value to a multiple of the step.
            double step = a[3][0].toNumber();
            double v = a[0].toNumber() + (a[1].toNumber() - a[0].toNumber()) * a[2].toNumber();
            return Value(std::floor(v / step) * step);
        }));
    TweenEngine::addTween(probe, params({{"_xyz", 10}, {"_step", 4}, {"time", 4}, {"useFrames", true},
                                         {"transition", "linear"}}));
    EXPECT_EQ(TweenEngine::getTweenCount(probe), 3) << "x, y and z; the modifier adds nothing of its own";
    // Frame 1 of 4: x is 2.5, floored to 0; y is 20 / 4 = 5; z is 3 / 4 = 0.75.
    frames(1);
    EXPECT_EQ(probe.get("x").toNumber(), 0) << "2.5 in steps of 4";
    EXPECT_EQ(probe.get("y").toNumber(), 5);
    EXPECT_EQ(probe.get("z").toNumber(), 0.75);
    frames(1);
    // Frame 2: x is 5, floored to 4.
    EXPECT_EQ(probe.get("x").toNumber(), 4);
    EXPECT_TRUE(probe.get("unused").isUndefined());

    // Removal by a splitter's name removes the properties it splits into (called with the target).
    TweenEngine::removeTweens(probe, "_xy");
    // Only z is left once x and y are removed through their splitter.
    EXPECT_EQ(TweenEngine::getTweens(probe).toString(), "z");
}

TEST_F(TweenTest, InitDropsRegistrationsButKeepsTheEasings) {
    TweenEngine::registerSpecialProperty("_s", fn([] {}), fn([] {}));
    // init forgets the _s registration made just above.
    TweenEngine::init();
    auto clip = sprite();
    // The lower-case easing name is still accepted: the only trace is the one for _s.
    TweenEngine::addTween(clip, params({{"_s", 1}, {"time", 1}, {"transition", "easeinquad"}}));
    ASSERT_EQ(traces.size(), 1u) << "no longer a special property";
}

// ---- callers ------------------------------------------------------------------------------------

TEST_F(TweenTest, CallerSpreadsItsCallsOverItsTime) {
    Value target = Value::newObject();
    std::vector<double> at;
    // Four calls spread over 100 ms, linear, fall due every 25 ms, one per frame, as rt::getTimer
    // records.
    TweenEngine::addCaller(target, params({{"time", 0.1}, {"count", 4}, {"transition", "linear"},
                                           {"onUpdate", fn([&] { at.push_back(rt::getTimer()); })}}));
    frames(6);
    EXPECT_EQ(at, (std::vector<double>{25, 50, 75, 100}));
    EXPECT_FALSE(TweenEngine::isTweening(target));

    // Calls that fell due together run together, unless waitFrames spreads them one per frame.
    at.clear();
    TweenEngine::addCaller(target, params({{"time", 0.1}, {"count", 8}, {"transition", "linear"},
                                           {"onUpdate", fn([&] { at.push_back(rt::getTimer()); })}}));
    // Eight calls in 100 ms fall due every 12.5 ms, so the first 25 ms frame runs two of them.
    frames(1);
    EXPECT_EQ(at.size(), 2u);
    std::vector<double> waited;
    Value other = Value::newObject();
    // All three calls in 25 ms are due by the first frame, but waitFrames runs one per frame, so
    // each call sees a later timer.
    TweenEngine::addCaller(other, params({{"time", 0.025}, {"count", 3}, {"waitFrames", true},
                                          {"transition", "linear"},
                                          {"onUpdate", fn([&] { waited.push_back(rt::getTimer()); })}}));
    frames(4);
    EXPECT_EQ(waited.size(), 3u);
    EXPECT_LT(waited[0], waited[1]);
    EXPECT_LT(waited[1], waited[2]);
}

TEST_F(TweenTest, CallerWithoutCountNeverFiresAndKeepsTheEngineRunning) {
    Value target = Value::newObject();
    int calls = 0;
    // Without a count the caller never calls, yet it stays registered.
    TweenEngine::addCaller(target, params({{"time", 0.05}, {"onUpdate", fn([&] { ++calls; })}}));
    frames(20);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(TweenEngine::isTweening(target));
    // Callers animate no properties, so the count is 0 while isTweening is still true.
    EXPECT_EQ(TweenEngine::getTweenCount(target), 0);
    // An infinite count also makes no calls over five frames, and each frame still returns.
    TweenEngine::addCaller(target, params({{"time", 0.05}, {"count", std::numeric_limits<double>::infinity()},
                                           {"onUpdate", fn([&] { ++calls; })}}));
    frames(5);
    EXPECT_EQ(calls, 0) << "an endless count does not hang the frame";
    TweenEngine::removeTweens(target);
    EXPECT_FALSE(TweenEngine::isTweening(target));
}

// ---- callbacks that change the list during the frame pass ----------------------------------------

TEST_F(TweenTest, TweenAddedInOnCompleteIsUpdatedInTheSamePass) {
    auto clip = sprite(0);
    Log log;
    // The first tween ends on frame 1, and its onComplete adds a tween that the same pass still
    // reaches.
    TweenEngine::addTween(clip, params({{"x", 10}, {"time", 0.025}, {"transition", "linear"},
                                        {"onComplete", fn([&] {
                                             TweenEngine::addTween(
                                                 clip, params({{"y", 50}, {"time", 0.05}, {"transition", "linear"},
                                                               {"onStart", logger(log, "start")}}));
                                         })}}));
    frames(1);
    EXPECT_EQ(log, (Log{"start"})) << "first update at t = 0 in the same pass";
    EXPECT_EQ(clip->y(), 0);
    frames(1);
    // 25 ms of 50 ms is half of 50.
    EXPECT_EQ(clip->y(), 25);
}

TEST_F(TweenTest, TweenAddedByARunningTweenIsUpdatedInTheSamePass) {
    auto clip = sprite(0);
    Log log;
    bool added = false;
    // The guard makes onUpdate add the second tween on its first call only.
    TweenEngine::addTween(clip, params({{"x", 10}, {"time", 1}, {"onUpdate", fn([&] {
                                            if (added) return;
                                            added = true;
                                            TweenEngine::addTween(clip, params({{"y", 10}, {"time", 1},
                                                                                {"onStart", logger(log, "start")}}));
                                        })}}));
    frames(1);
    // The added tween's onStart ran in the same frame as the update that added it.
    EXPECT_EQ(log, (Log{"start"}));
}

TEST_F(TweenTest, RemovalsFromCallbacksDuringThePass) {
    auto a = sprite(), b = sprite(), c = sprite();
    Log log;
    // a's update removes b (later in the list) and itself; c keeps going.
    TweenEngine::addTween(a, params({{"x", 10}, {"time", 0.1}, {"onUpdate", fn([&] {
                                         log.push_back("a");
                                         TweenEngine::removeTweens(b);
                                         TweenEngine::removeTweens(a);
                                     })},
                                     {"onComplete", logger(log, "a done")}}));
    TweenEngine::addTween(b, params({{"x", 10}, {"time", 0.1}, {"onStart", logger(log, "b")}}));
    TweenEngine::addTween(c, params({{"x", 10}, {"time", 0.1}, {"onUpdate", fn([&] {
                                         log.push_back("c");
                                         TweenEngine::removeTweens(a);  // already gone: nothing happens
                                     })},
                                     {"onComplete", logger(log, "c done")}}));
    // Four 25 ms frames end c's 100 ms tween, and the fifth frame adds nothing.
    frames(5);
    EXPECT_EQ(log, (Log{"a", "c", "c", "c", "c", "c done"}));
    EXPECT_EQ(c->x(), 10);
    EXPECT_FALSE(TweenEngine::isTweening(a));
    EXPECT_FALSE(TweenEngine::isTweening(b));
}

TEST_F(TweenTest, RemoveAllTweensFromACallbackStopsEveryOtherTween) {
    auto a = sprite(), b = sprite();
    Log log;
    TweenEngine::addTween(a, params({{"x", 10}, {"time", 0.1}, {"onUpdate", fn([&] {
                                         log.push_back("a");
                                         // This clears every tween, including b's, before b is
                                         // reached in this pass.
                                         TweenEngine::removeAllTweens();
                                         // A tween added after the clearing is kept and runs in this pass.
                                         TweenEngine::addTween(b, params({{"y", 4}, {"time", 0}}));
                                     })}}));
    // b's x tween never updates; the zero-time y tween added from a's callback completes inside
    // its addTween.
    TweenEngine::addTween(b, params({{"x", 10}, {"time", 0.1}, {"onUpdate", logger(log, "b")}}));
    frames(3);
    EXPECT_EQ(log, (Log{"a"}));
    EXPECT_EQ(b->y(), 4);
    EXPECT_FALSE(TweenEngine::isTweening(b));
}

// ---- errors -------------------------------------------------------------------------------------

TEST_F(TweenTest, ThrowingCallbacksAreReportedAndTheEngineGoesOn) {
    auto bad = sprite(), good = sprite();
    Log log;
    // onUpdate throws on every frame, and onComplete throws a plain int rather than an exception.
    TweenEngine::addTween(bad, params({{"x", 10}, {"time", 0.05}, {"transition", "linear"},
                                       {"onUpdate", fn([] { throw std::runtime_error("boom"); })},
                                       {"onComplete", fn([] { throw 42; })}}));
    TweenEngine::addTween(good, params({{"x", 10}, {"time", 0.05}, {"onComplete", logger(log, "good done")}}));
    frames(1);
    // Frame 1 gives one trace, for the onUpdate throw; the good tween has no failing callback.
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0], "## [TweenEngine] Error: [object Sprite] raised an error while executing the 'onUpdate'handler. \nboom");
    frames(1);
    EXPECT_EQ(bad->x(), 10) << "the failing tween still completes";
    EXPECT_EQ(log, (Log{"good done"}));
    // Frame 2 adds a second onUpdate trace and the onComplete trace; the thrown int prints as
    // unknown error.
    ASSERT_EQ(traces.size(), 3u);
    EXPECT_EQ(traces[2], "## [TweenEngine] Error: [object Sprite] raised an error while executing the 'onComplete'handler. \nunknown error")
        << "whatever was thrown";
}

TEST_F(TweenTest, OnErrorReceivesTheTargetAndTheError) {
    auto clip = sprite();
    Value handlerScope = Value::newObject();
    Log log;
    // time 0 runs everything inside addTween, so onStart throws there and onError handles the
    // report instead of a trace.
    TweenEngine::addTween(clip, params({{"x", 10}, {"time", 0},
                                        {"onStart", fn([] { throw std::runtime_error("bad start"); })},
                                        {"onError", Value::function([&](const Args& a) {
                                             log.push_back(a[0].toString() + "|" + a[1].toString() + "|" +
                                                           (CallbackScope::current().strictEquals(handlerScope) ? "scope"
                                                                                                                : "?"));
                                             return Value();
                                         })},
                                        {"onErrorScope", handlerScope}}));
    // onError receives the target and the error message and runs in onErrorScope, and nothing is
    // traced.
    EXPECT_EQ(log, (Log{"[object Sprite]|bad start|scope"}));
    EXPECT_TRUE(traces.empty());
    // The tween still completes after the failed onStart.
    EXPECT_EQ(clip->x(), 10);

    // An onError that fails too: both errors are printed.
    TweenEngine::addTween(clip, params({{"y", 10}, {"time", 0},
                                        {"onComplete", fn([] { throw std::runtime_error("first"); })},
                                        {"onError", fn([] { throw std::logic_error("second"); })}}));
    // When onError throws as well, a single trace carries both messages.
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0], "## [TweenEngine] Error: [object Sprite] raised an error while executing the 'onError' "
                         "handler. Original error:\n first\nonError error: second");
}

TEST_F(TweenTest, ThrowingOverwriteHandlerStillLosesItsProperty) {
    auto clip = sprite();
    TweenEngine::addTween(clip, params({{"x", 10}, {"time", 1},
                                        {"onOverwrite", fn([] { throw std::runtime_error("no"); })}}));
    // The newer x tween overwrites the older one, whose handler throws; the error is traced.
    TweenEngine::addTween(clip, params({{"x", 20}, {"time", 1}}));
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0], "## [TweenEngine] Error: [object Sprite] raised an error while executing the 'onOverwrite'handler. \nno");
    // Only the newer x tween remains, because the throw does not stop the overwrite.
    EXPECT_EQ(TweenEngine::getTweenCount(clip), 1);
}

TEST_F(TweenTest, FailingEasingDropsOnlyItsTween) {
    auto bad = sprite(), good = sprite();
    // An easing function that throws removes its own tween and leaves one trace.
    TweenEngine::addTween(bad, params({{"x", 10}, {"time", 0.1},
                                       {"transition", Value::function([](const Args&) -> Value {
                                            throw std::runtime_error("no easing");
                                        })}}));
    TweenEngine::addTween(good, params({{"x", 10}, {"time", 0.05}}));
    // 50 ms ends the good tween; the bad tween's failure does not affect it.
    frames(2);
    EXPECT_EQ(good->x(), 10);
    EXPECT_FALSE(TweenEngine::isTweening(bad));
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("no easing"), std::string::npos);
}

TEST_F(TweenTest, StaticClassesSayTheyAreStatic) {
    // Constructing either static class prints its warning to traces.
    TweenEngine engine;
    Equations equations;
    EXPECT_EQ(traces, (Log{"TweenEngine is a static class and should not be instantiated.",
                           "Equations is a static class and should not be instantiated."}));
    EXPECT_EQ(TweenEngine::getVersion().substr(TweenEngine::getVersion().size() - 8), " 1.31.74");
    // printError adds the engine tag in front of the message.
    TweenEngine::printError("x");
    EXPECT_EQ(traces.back(), "## [TweenEngine] Error: x");
}

}  // namespace
}  // namespace lark::test

namespace lark::test {
namespace {

// A new run of the player forgets every frame listener; tweens of the run before must not keep the engine
// believing it runs, or no tween of the new run would ever move.
TEST_F(TweenTest, ANewRunDropsTheTweensOfTheRunBeforeAndTicksItsOwn) {
    auto old = sprite(0);
    bool oldCompleted = false;
    TweenEngine::addTween(old, params({{"x", 100}, {"time", 1}, {"transition", "linear"},
                                       {"onComplete", fn([&] { oldCompleted = true; })}}));
    frames(2);
    rt::EnterFrameRegistry::instance().clear();  // what the player does when it boots again

    auto fresh = sprite(0);
    // After the listener registry is cleared, this tween must start the engine's frame listener
    // again.
    TweenEngine::addTween(fresh, params({{"x", 50}, {"time", 0.05}, {"transition", "linear"}}));
    frames(3);
    // Three frames run past the 50 ms end.
    EXPECT_EQ(fresh->x(), 50);
    EXPECT_FALSE(oldCompleted);
    // The old tween was dropped: it neither completes nor counts as tweening.
    EXPECT_FALSE(TweenEngine::isTweening(old));
}

}  // namespace
}  // namespace lark::test
