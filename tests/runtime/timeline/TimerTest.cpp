/*
 * Checks Timer against the virtual clock as FrameLoop advances it: when and how often ticks fire,
 * their order across timers, what stop, start, reset and a delay change do to the wait, repeat
 * counts ending in TIMER_COMPLETE, lifetime while running, the by-name script interface, getTimer,
 * and behaviour after a long stall. The shared fixture installs a fresh VirtualClock and stops
 * leftover timers, then SetUp builds a FrameLoop on a new Stage. runFor advances the clock by
 * virtual milliseconds. Listeners read getTimer() to stamp the time of each tick.
 */
#include "runtime/display/Stage.h"
#include "runtime/timeline/FrameLoop.h"
#include "tests/runtime/timeline/TimelineFixture.h"

namespace rt::test {
namespace {

class TimerTest : public TimelineTest {
protected:
    void SetUp() override {
        TimelineTest::SetUp();
        // The base SetUp must run first so the clock is installed and old timers are stopped
        // before the loop exists; the next test expects this Stage to give 40 frames per virtual
        // second.
        loop = std::make_unique<FrameLoop>(make<Stage>(400, 700, 40));
    }
    // A started timer whose ticks are counted and stamped with getTimer().
    std::shared_ptr<Timer> stamped(double delay, int repeat = 0, std::vector<int>* at = nullptr) {
        auto t = std::make_shared<Timer>(delay, repeat);
        // With no vector given, ticks are only counted through currentCount().
        t->addEventListener(TimerEvent::TIMER, "stamp", [at](Event&) {
            if (at) at->push_back(getTimer());
        });
        t->start();
        return t;
    }
    std::unique_ptr<FrameLoop> loop;
};

// Only 40 frames run in the second, yet all 200 ticks fire at exact multiples of 5 (5, 10, …
// 1000), so several ticks fire within one 25 ms frame, each at its own due time.
TEST_F(TimerTest, AFiveMillisecondTimerTicksTwoHundredTimesAVirtualSecondAtFortyFrames) {
    std::vector<int> at;
    auto t = stamped(5, 0, &at);
    loop->runFor(1000);
    EXPECT_EQ(t->currentCount(), 200);
    EXPECT_EQ(loop->frameCount(), 40u);
    ASSERT_EQ(at.size(), 200u);
    for (std::size_t i = 0; i < at.size(); ++i) ASSERT_EQ(at[i], 5 * static_cast<int>(i + 1));
}

TEST_F(TimerTest, TimersFireInTimeOrderAcrossTimers) {
    std::vector<std::pair<int, int>> fired;  // (time, delay)
    std::vector<TimerPtr> timers;
    for (int d : {7, 5, 3}) {
        auto t = std::make_shared<Timer>(d);
        t->addEventListener(TimerEvent::TIMER, "order", [&fired, d](Event&) { fired.push_back({getTimer(), d}); });
        t->start();
        timers.push_back(t);
    }
    loop->runFor(21);
    // Merged due times of the 7, 5 and 3 ms timers. At equal times the earlier-started timer fires
    // first: at 15 delay 5 before 3, and at 21 delay 7 before 3.
    std::vector<std::pair<int, int>> expected = {{3, 3},  {5, 5},  {6, 3},  {7, 7},  {9, 3},  {10, 5},  {12, 3},
                                                 {14, 7}, {15, 5}, {15, 3}, {18, 3}, {20, 5}, {21, 7}, {21, 3}};
    EXPECT_EQ(fired, expected);
}

TEST_F(TimerTest, StartAfterStopWaitsAFullDelay) {
    std::vector<int> at;
    auto t = stamped(100, 0, &at);
    loop->runFor(60);
    t->stop();
    EXPECT_FALSE(t->running());
    loop->runFor(30);  // t = 90
    // Restarting at 90 schedules the first tick a full 100 later, at 190.
    t->start();
    loop->runFor(99);
    EXPECT_TRUE(at.empty()) << "neither the old due time (100) nor any part of the old wait counts";
    loop->runFor(1);
    EXPECT_EQ(at, (std::vector<int>{190}));
}

TEST_F(TimerTest, ChangingTheDelayWhileRunningRestartsTheWait) {
    std::vector<int> at;
    auto t = stamped(100, 0, &at);
    loop->runFor(50);
    // At 50 the wait restarts with the new delay, giving ticks at 80, 110 and 140 within the next
    // 100 ms.
    t->setDelay(30);
    loop->runFor(100);
    EXPECT_EQ(at, (std::vector<int>{80, 110, 140}));
    EXPECT_EQ(t->delay(), 30);

    t->stop();
    t->setDelay(10);
    loop->runFor(50);
    EXPECT_EQ(at.size(), 3u) << "a stopped timer stays stopped when its delay changes";
}

TEST_F(TimerTest, RepeatCountEndsWithTimerCompleteAndResetStartsOver) {
    std::vector<std::string> events;
    auto t = std::make_shared<Timer>(10, 3);
    t->addEventListener(TimerEvent::TIMER, "t", [&](Event&) { events.push_back("timer" + std::to_string(t->currentCount())); });
    t->addEventListener(TimerEvent::TIMER_COMPLETE, "c", [&](Event&) {
        events.push_back("complete");
        EXPECT_FALSE(t->running());
    });
    t->start();
    // Delay 10 with repeat 3: ticks at 10, 20 and 30, then complete. The timer is already stopped
    // when the complete listener runs.
    loop->runFor(100);
    EXPECT_EQ(events, (std::vector<std::string>{"timer1", "timer2", "timer3", "complete"}));
    EXPECT_EQ(t->currentCount(), 3);
    EXPECT_FALSE(t->running());

    t->reset();
    EXPECT_EQ(t->currentCount(), 0);
    t->start();
    loop->runFor(30);
    // The second run adds three ticks and one complete: 4 + 4 = 8.
    EXPECT_EQ(events.size(), 8u);

    t->reset();
    t->start();
    loop->runFor(15);
    t->reset();
    EXPECT_FALSE(t->running());
    EXPECT_EQ(t->currentCount(), 0);
    loop->runFor(100);
    // Only the tick at 10 ms fires before the reset at 15, so the count reaches 9 and stays there.
    EXPECT_EQ(events.size(), 9u) << "reset stops the timer";
}

TEST_F(TimerTest, RunningTimersAreKeptAliveAndReleasedWhenTheyStop) {
    std::weak_ptr<Timer> weak;
    int ticks = 0;
    {
        auto t = std::make_shared<Timer>(10);
        Timer* raw = t.get();
        // The listener captures a raw pointer, so the running scheduler holds the only strong
        // reference once this scope ends, and stopping on the third tick lets the timer be freed.
        t->addEventListener(TimerEvent::TIMER, "t", [&ticks, raw](Event&) {
            if (++ticks == 3) raw->stop();  // the scheduler held the last reference
        });
        t->start();
        weak = t;
    }
    EXPECT_FALSE(weak.expired());
    EXPECT_EQ(Timer::runningCount(), 1u);
    loop->runFor(100);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(Timer::runningCount(), 0u);
}

TEST_F(TimerTest, ScriptsUseTimersByNameAndBadDelaysCannotHang) {
    auto t = std::make_shared<Timer>(50);
    // Properties set by name take effect before start: two 20 ms ticks fill the 40 ms run, and
    // then the timer stops itself.
    t->set("delay", 20);
    t->set("repeatCount", 2);
    t->call("start", {});
    EXPECT_TRUE(t->get("running").toBoolean());
    loop->runFor(40);
    EXPECT_EQ(t->get("currentCount").toNumber(), 2);
    EXPECT_EQ(t->get("delay").toNumber(), 20);
    EXPECT_FALSE(t->get("running").toBoolean());

    for (double bad : {0.0, -5.0, std::nan("")}) {
        auto z = std::make_shared<Timer>(bad);
        z->start();
        loop->runFor(10);
        // Zero, negative and NaN delays must still tick, but at most 10 times in 10 ms, so the
        // loop never spins.
        EXPECT_GE(z->currentCount(), 1);
        EXPECT_LE(z->currentCount(), 10);
        z->stop();
    }
}

TEST_F(TimerTest, GetTimerReadsTheInstalledClock) {
    clock->set(1234.9);
    // The fractional clock time is truncated: 1234.9 reads as 1234.
    EXPECT_EQ(getTimer(), 1234);
    loop->runFor(100);
    EXPECT_EQ(getTimer(), 1334);
}

TEST_F(TimerTest, AfterALongStallMissedTicksAreSkipped) {
    auto t = stamped(5);
    clock->set(600000);
    loop->tick(600000);
    // A 5 ms timer over 600000 ms would owe 120000 ticks. Afterwards exactly two more ticks come
    // in 10 ms, so the schedule resumes from the current time rather than catching up.
    EXPECT_LT(t->currentCount(), 1000) << "ten minutes asleep must not fire 120000 ticks at once";
    int before = t->currentCount();
    loop->runFor(10);
    EXPECT_EQ(t->currentCount(), before + 2);
}

}  // namespace
}  // namespace rt::test
