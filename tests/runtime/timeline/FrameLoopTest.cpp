/*
 * Drives the frame loop of a stage at 40 frames per second. Each frame first sends ENTER_FRAME to
 * every listener, then advances the clips on the stage, parent before child. Timers and work
 * posted from other threads run between frames in time order. runFrames and runFor move the
 * fixture's clock forward, and tick processes whatever is due at a given time. The log() of frame
 * scripts and each clip's currentFrame show the order in which clips were stepped.
 */
#include <thread>

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/timeline/FrameLoop.h"
#include "tests/runtime/timeline/TimelineFixture.h"

namespace rt::test {
namespace {

using Log = std::vector<std::string>;

class FrameLoopTest : public TimelineTest {
protected:
    void SetUp() override {
        TimelineTest::SetUp();
        // 40 frames per second gives a frameInterval of 25, and the timings below rely on it.
        stage = make<Stage>(400, 700, 40);
        loop = std::make_unique<FrameLoop>(stage);
    }
    StagePtr stage;
    std::unique_ptr<FrameLoop> loop;
};

TEST_F(FrameLoopTest, EnterFrameReachesEveryListenerOnOrOffTheDisplayList) {
    auto onStage = make<Sprite>();
    stage->addChild(onStage);
    auto offList = make<Sprite>();
    auto plain = std::make_shared<EventDispatcher>();
    int a = 0, b = 0, c = 0;
    onStage->addEventListener(Event::ENTER_FRAME, "count", [&](Event& e) {
        ++a;
        EXPECT_EQ(e.target.get(), onStage.get());
    });
    offList->addEventListener(Event::ENTER_FRAME, "count", [&](Event&) { ++b; });
    plain->addEventListener(Event::ENTER_FRAME, "count", [&](Event&) { ++c; });
    // An ancestor's capture listener must not hear the broadcast meant for its child.
    int captured = 0;
    stage->addEventListener(Event::ENTER_FRAME, "capture", [&](Event&) { ++captured; }, true);

    loop->runFrames(3);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(captured, 0);
    EXPECT_EQ(loop->frameCount(), 3u);
    // The three frames fall at 25, 50 and 75, so the clock ends at 75.
    EXPECT_DOUBLE_EQ(clock->now(), 75);

    // Removing the listener by its key freezes the off-list sprite's count at 3 for the next
    // frame.
    offList->removeEventListener(Event::ENTER_FRAME, "count");
    loop->runFrames(1);
    EXPECT_EQ(b, 3);
}

TEST_F(FrameLoopTest, EnterFrameComesFirstThenParentsAdvanceBeforeChildren) {
    auto h = makeHost();
    stage->addChild(h);
    std::vector<int> seen;
    // ENTER_FRAME runs before clips advance, so the listener reads the frame shown before each
    // step. It sees 1 on the first frame (a code-made clip stays on 1), 1 on the second and 2 on
    // the third.
    h->addEventListener(Event::ENTER_FRAME, "seen", [&](Event&) { seen.push_back(h->currentFrame()); });

    loop->runFrames(1);
    EXPECT_EQ(log(), (Log{"host:1", "kidA:1", "leaf:1"})) << "a clip made by code shows frame 1 first";
    EXPECT_EQ(h->currentFrame(), 1);

    log().clear();
    loop->runFrames(1);
    // On the second frame, host:2 runs and builds kidB, whose frame-1 script and its leaf's
    // follow. kidA, present since frame 1, then advances to 2.
    EXPECT_EQ(log(), (Log{"host:2", "kidB:1", "leaf:1", "kidA:2"}));
    auto kidA = h->child<MovieClip>("kidA");
    auto kidB = h->child<MovieClip>("kidB");
    ASSERT_TRUE(kidA && kidB);
    EXPECT_EQ(kidA->currentFrame(), 2) << "kidA was there before the frame began";
    EXPECT_EQ(kidB->currentFrame(), 1) << "created this frame: starts next frame";

    log().clear();
    loop->runFrames(1);
    // On the third frame kidA is gone, since its span ends at frame 2, and kidB takes its first
    // step.
    EXPECT_EQ(log(), (Log{"host:3", "kidB:2"}));
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 2}));
}

TEST_F(FrameLoopTest, OnlyClipsOnTheStageAdvance) {
    // h is never added to the stage, so it stays on frame 1. Its frame-1 scripts, queued at
    // construction, still run during the first frame.
    auto h = makeHost();
    loop->runFrames(3);
    EXPECT_EQ(h->currentFrame(), 1);
    EXPECT_EQ(log(), (Log{"host:1", "kidA:1", "leaf:1"})) << "its queued script still runs";
}

TEST_F(FrameLoopTest, AClipMadeByATimerShowsFrameOneInThatTicksFrame) {
    std::shared_ptr<Probe> made;
    auto timer = std::make_shared<Timer>(10, 1);
    timer->addEventListener(TimerEvent::TIMER, "make", [&](Event&) {
        // The timer fires at 10, before the frame at 25. The clip made then is shown on frame 1 in
        // that frame and advances only on the next one.
        made = makeHost();
        stage->addChild(made);
    });
    timer->start();
    loop->runFor(25);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->currentFrame(), 1);
    EXPECT_EQ(log(), (Log{"host:1", "kidA:1", "leaf:1"}));
    loop->runFrames(1);
    EXPECT_EQ(made->currentFrame(), 2);
}

TEST_F(FrameLoopTest, PlayingClipsLoopAndStoppedOnesStay) {
    auto h = shownHost();
    stage->addChild(h);
    auto still = std::dynamic_pointer_cast<MovieClip>(SymbolRegistry::instance().create("Still"));
    stage->addChild(still);
    loop->runFrames(5);
    EXPECT_EQ(h->currentFrame(), 1) << "five frames on from frame 1 wraps back to it";
    EXPECT_EQ(still->currentFrame(), 1);
    // Once stopped, h keeps frame 1 through two more frames.
    h->stop();
    loop->runFrames(2);
    EXPECT_EQ(h->currentFrame(), 1);
}

TEST_F(FrameLoopTest, AChildRemovedByItsParentsFrameChangeDoesNotAdvance) {
    auto h = shownHost();
    stage->addChild(h);
    h->gotoAndPlay(2);
    auto kidA = h->child<MovieClip>("kidA");
    loop->runFrames(1);  // host enters 3, where kidA has no placement
    // kidA is detached while the host enters frame 3, before the children's turn, so it is never
    // advanced past frame 1.
    EXPECT_EQ(kidA->parent(), nullptr);
    EXPECT_EQ(kidA->currentFrame(), 1) << "taken off before its turn came";
}

TEST_F(FrameLoopTest, FramesFollowTheFrameRateAndTimersInterleaveInTimeOrder) {
    loop->runFor(1000);
    EXPECT_EQ(loop->frameCount(), 40u);
    EXPECT_DOUBLE_EQ(loop->frameInterval(), 25);

    std::vector<std::pair<std::string, int>> events;
    auto listener = std::make_shared<EventDispatcher>();
    listener->addEventListener(Event::ENTER_FRAME, "f", [&](Event&) { events.push_back({"frame", getTimer()}); });
    auto timer = std::make_shared<Timer>(10);
    timer->addEventListener(TimerEvent::TIMER, "t", [&](Event&) { events.push_back({"timer", getTimer()}); });
    timer->start();
    loop->runFor(50);
    // After runFor(1000) the clock is at 1000. The timer then fires every 10 and frames fall at
    // 1025 and 1050. At 1050 both are due and the timer comes first.
    std::vector<std::pair<std::string, int>> expected = {{"timer", 1010}, {"timer", 1020}, {"frame", 1025},
                                                         {"timer", 1030}, {"timer", 1040}, {"timer", 1050},
                                                         {"frame", 1050}};
    EXPECT_EQ(events, expected);
}

TEST_F(FrameLoopTest, WorkPostedFromAnotherThreadRunsOnTheNextTick) {
    int ran = 0;
    // The thread is joined before the check, so the work is already queued. Nothing runs until
    // tick drains the queue on this thread, which leaves none pending.
    std::thread([&] { MainQueue::instance().post([&] { ++ran; }); }).join();
    EXPECT_EQ(ran, 0);
    loop->tick(clock->now());
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(MainQueue::instance().pending(), 0u);
}

TEST_F(FrameLoopTest, AfterAStallOnlyAFewLateFramesRun) {
    clock->set(10000);
    // Jumping from 0 to 10000 leaves 400 frame intervals due. tick runs between one and three of
    // them and puts the next frame a full interval ahead.
    loop->tick(10000);
    EXPECT_LE(loop->frameCount(), 3u);
    EXPECT_GE(loop->frameCount(), 1u);
    std::uint64_t before = loop->frameCount();
    loop->tick(10000);
    EXPECT_EQ(loop->frameCount(), before) << "the next frame is a full interval later";
}

TEST_F(FrameLoopTest, RunFramesInstallsAVirtualClockWhenTheRealOneRuns) {
    Clock::install(std::make_shared<RealClock>());
    // Starting from a RealClock, runFrames leaves a VirtualClock installed and still steps both
    // frames.
    loop->runFrames(2);
    EXPECT_NE(dynamic_cast<VirtualClock*>(&Clock::current()), nullptr);
    EXPECT_EQ(loop->frameCount(), 2u);
}

}  // namespace
}  // namespace rt::test
