// Challenge tracking: the poll, the stop hooks, the booking on "endChallenge", and exactly one poll per challenge.
#include "runtime/clock/Timer.h"
#include "runtime/display/TextField.h"
#include "runtime/value/Trace.h"
#include "tests/shell/ShellTest.h"

namespace lark::test {
namespace {

using rt::Value;

// Each test starts from a booted shell whose trace sink keeps every line and counts as a poll each
// line beginning with "here challenge:", so a test measures how often the challenge timer fires by
// the time it waits.
class Challenge : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        boot();
        // The sink is installed after boot(), so lines traced while booting are neither kept nor
        // counted.
        rt::setTraceSink([this](const std::string& line) {
            if (line.rfind("here challenge:", 0) == 0) ++polls;
            traces.push_back(line);
        });
        park();
    }
    void TearDown() override {
        // The sink captures this, so it is cleared before the fixture goes away and later traces
        // cannot reach a destroyed fixture.
        rt::setTraceSink(nullptr);
        ShellTest::TearDown();
    }
    // A challenge on `game` armed by its frame, with the score field the poll reads.
    rt::TextFieldPtr arm(double game, double target, double id = 7, double reward = 50) {
        root->gameMode = game;
        root->challenge = true;
        root->challengeFinished = false;
        root->targetScore = target;
        root->targetID = id;
        root->targetReward = reward;
        // The score field starts at "0", below any positive target, and a test completes the
        // challenge by changing its text.
        auto tf = rt::make<rt::TextField>();
        tf->setText("0");
        root->initChallenge(Value(tf));
        return tf;
    }
    // A stand-in for a game instance of a game frame.
    rt::MovieClipPtr child(const rt::DisplayObjectContainerPtr& parent, const std::string& name) {
        // An empty named clip is enough for the stop hooks to find the game instance by name.
        auto c = rt::make<rt::MovieClip>();
        c->setName(name);
        parent->addChild(c);
        return c;
    }
    void counting(const rt::MovieClipPtr& c, const std::string& member) {
        // The member is replaced by a counter keyed by its name, so a test can check that a hook
        // ran exactly once.
        c->method(member, [this, member](const rt::Args&) {
            ++calls[member];
            return Value();
        });
    }
    std::shared_ptr<rt::Timer> runningTimer(const rt::MovieClipPtr& owner, const std::string& name) {
        // A started 1000 ms timer stored on the game under `name`, so a test can see whether
        // completion stopped it.
        auto t = std::make_shared<rt::Timer>(1000);
        t->start();
        owner->set(name, Value(t));
        return t;
    }

    int polls = 0;
    std::vector<std::string> traces;
    std::map<std::string, int> calls;
};

TEST_F(Challenge, ReachingTheTargetHaltsTheGameAndBooksTheChallenge) {
    auto tf = arm(12, 500, 7, 50);
    tf->setText("499");
    // With 499 against a target of 500, about two polls in 600 ms leave the root on the idle
    // frame; at 500 the next poll, within 250 ms, books id 7, adds the reward of 50 and saves the
    // finished list.
    player.wait(600);
    EXPECT_EQ(root->currentFrame(), MainTimeline::kIdleFrame);
    tf->setText("500");
    player.wait(250);
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(json(root->completeChallenges), "[7]");
    EXPECT_EQ(root->challengeScore, 50);
    EXPECT_EQ(json(onDisk("CHALLENGESsss").get("finished")), "[7]");
    EXPECT_NE(std::find(traces.begin(), traces.end(), "challenge complete"), traces.end());
    EXPECT_NE(std::find(traces.begin(), traces.end(), "finished:true"), traces.end());
    // The poll is gone with the game.
    int before = polls;
    player.wait(1000);
    EXPECT_EQ(polls, before);
}

TEST_F(Challenge, AChallengeIsRewardedOncePerId) {
    // Id 7 is already booked with its 50 points, so reaching the target again leaves the score at
    // 50.
    root->completeChallenges.asArray()->push(Value(7));
    root->challengeScore = 50;
    auto tf = arm(12, 100, 7, 50);
    countFlushes();
    tf->setText("100");
    player.wait(250);
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(root->challengeScore, 50);
    EXPECT_EQ(json(store("CHALLENGESsss").get("finished")), "[7]");
    // The finished list is written back and reaches the disk even when no reward was added.
    EXPECT_GE(flushes["CHALLENGESsss"], 1);
    EXPECT_EQ(json(onDisk("CHALLENGESsss").get("finished")), "[7]");

    // Frame 133 reached again for the same challenge books nothing more.
    root->gotoAndStop(Value("endChallenge"));
    EXPECT_EQ(root->challengeScore, 50);
}

TEST_F(Challenge, AScoreFieldThatIsNotANumberNeverCompletes) {
    auto tf = arm(12, 10);
    tf->setText("lots");
    // "lots" never compares as reaching 10; at one poll per 250 ms, 1000 ms gives at least three
    // polls, none completing.
    player.wait(1000);
    EXPECT_FALSE(root->challengeFinished);
    EXPECT_EQ(root->currentFrame(), MainTimeline::kIdleFrame);
    EXPECT_GE(polls, 3);
}

TEST_F(Challenge, StopHooksHaltTheGameBeforeTheBooking) {
    // Each row gives the game mode, the instance the frame looks up, an optional child of it that
    // receives the call, and the member expected to be called once.
    struct Case {
        double game;
        const char* instance;
        const char* inner;  // a child of the instance that gets the call, or nullptr
        const char* member;
    } calling[] = {
        {1, "game", "game", "removeListeners"}, {4, "game4", "game", "removeListeners"},
        {5, "game5", nullptr, "removeListeners"}, {6, "game6", nullptr, "cleanUp"},
        {11, "game", nullptr, "removeListeners"}, {45, "game", nullptr, "removeListeners"},
    };
    for (const Case& c : calling) {
        SCOPED_TRACE(c.game);
        // Each case starts parked with cleared counts and removes its instance afterwards, so the
        // next case's instance, often also named "game", is the one found.
        park();
        calls.clear();
        auto game = child(root, c.instance);
        counting(c.inner ? child(game, c.inner) : game, c.member);
        arm(c.game, 10)->setText("10");
        player.wait(250);
        EXPECT_EQ(calls[c.member], 1);
        EXPECT_EQ(root->currentLabel(), "menu");
        root->removeChild(game);
    }

    // Game 15 stops the timers it finds under tm and tmLimit.
    park();
    auto game = child(root, "game");
    auto tm = runningTimer(game, "tm");
    auto tmLimit = runningTimer(game, "tmLimit");
    arm(15, 10)->setText("12");
    player.wait(250);
    EXPECT_FALSE(tm->running());
    EXPECT_FALSE(tmLimit->running());
    root->removeChild(game);

    // Game 44's hook sets the game's allowed flag to false.
    park();
    game = child(root, "game");
    game->set("allowed", Value(true));
    arm(44, 10)->setText("12");
    player.wait(250);
    EXPECT_EQ(json(game->get("allowed")), "false");
    root->removeChild(game);

    // A game without a hook, or a hook whose instance is missing, only stops the tweens.
    for (double g : {3.0, 22.0, 9.0, 38.0}) {
        park();
        arm(g, 10)->setText("10");
        player.wait(250);
        EXPECT_EQ(root->currentLabel(), "menu") << g;
    }
}

TEST_F(Challenge, ArmingAgainReplacesThePoll) {
    // At 250 ms per poll, 1000 ms gives 4 polls; two live timers would give 8, so the second arm
    // must replace the first.
    arm(12, 1000);
    arm(12, 1000);
    polls = 0;
    player.wait(1000);
    EXPECT_EQ(polls, 4);
}

TEST_F(Challenge, LeavingTheGameFrameDropsThePollAndTheStartTimer) {
    // Game 14 is watched only after the start timer; leaving for "howto" first means no poll runs
    // in 3000 ms, though 5000 exceeds the target of 1000.
    arm(12, 1000);
    root->gameMode = 14;
    child(root, "game")->addChild([] {
        auto tf = rt::make<rt::TextField>();
        tf->setName("tf_score");
        tf->setText("5000");
        return tf;
    }());
    root->offSetTimer();
    root->gotoAndStop(Value("howto"));
    polls = 0;
    player.wait(3000);
    EXPECT_EQ(polls, 0);
    EXPECT_TRUE(root->challTimer.isUndefined());
    EXPECT_TRUE(root->startCh.isUndefined());
    EXPECT_FALSE(root->challengeFinished);
}

TEST_F(Challenge, DelayedGamesAreWatchedTwoSecondsLater) {
    // The start timer fires at 2000 ms and arms the poll, whose first run comes at 2250 ms: none
    // by 1900, one by 2300, and 150 already meets 100.
    root->gameMode = 14;
    root->challenge = true;
    root->targetScore = 100;
    auto game = child(root, "game");
    auto tf = rt::make<rt::TextField>();
    tf->setName("tf_score");
    tf->setText("150");  // already met: noticed at the first poll after the delay
    game->addChild(tf);
    root->offSetTimer();
    player.wait(1900);
    EXPECT_EQ(polls, 0);
    player.wait(400);
    EXPECT_EQ(polls, 1);
    EXPECT_EQ(root->currentLabel(), "menu");
}

TEST_F(Challenge, TheStartTimerArmsNothingWhenTheGameHasGone) {
    root->gameMode = 14;
    root->challenge = true;
    root->targetScore = 100;
    auto game = child(root, "game");
    root->offSetTimer();
    // The game is removed before the start timer fires, so it finds no score field to watch.
    root->removeChild(game);
    player.wait(3000);
    EXPECT_EQ(polls, 0);
    EXPECT_TRUE(root->challTimer.isUndefined());

    // A game that takes its own score field is not armed by the start timer.
    root->gameMode = 12;
    root->initTrackingChallenge(nullptr);
    EXPECT_TRUE(root->challTimer.isUndefined());
}

TEST_F(Challenge, WithoutAChallengeNothingIsArmed) {
    // With no challenge running, neither arming call may start a timer, which the global running
    // count checks.
    root->challenge = false;
    std::size_t running = rt::Timer::runningCount();
    root->initChallenge(Value(rt::make<rt::TextField>()));
    root->offSetTimer();
    EXPECT_EQ(rt::Timer::runningCount(), running);
    EXPECT_TRUE(root->challTimer.isUndefined());
    root->gotoAndStop(Value("endChallenge"));  // nothing to book: the frame stays
    EXPECT_EQ(root->currentLabel(), "endChallenge");
}

TEST_F(Challenge, StartChallengeEntersTheGameFrame) {
    // The game mode arrives as the string "12" and is stored as the number 12, which also picks
    // the frame label "g12".
    root->call("startChallenge", {Value("12"), Value(500), Value(7), Value(50)});
    EXPECT_EQ(root->gameMode, 12);
    EXPECT_TRUE(root->challenge);
    EXPECT_EQ(root->targetScore, 500);
    EXPECT_EQ(root->targetReward, 50);
    EXPECT_EQ(root->currentLabel(), "g12");
    EXPECT_NE(std::find(traces.begin(), traces.end(), "gameMode:12 500 7"), traces.end());
    EXPECT_TRUE(root->call("getChallenge", {}).toBoolean());
    EXPECT_EQ(root->call("getTargetScore", {}).toNumber(), 500);
}

TEST_F(Challenge, OpenChallWithoutThePanelDoesNothing) {
    // Without an mcChallenge child the call must not fail; once the panel exists, it is made
    // visible.
    root->openChall(nullptr);
    auto panel = child(root, "mcChallenge");
    panel->setVisible(false);
    root->openChall(nullptr);
    EXPECT_TRUE(panel->visible());
}

}  // namespace
}  // namespace lark::test
