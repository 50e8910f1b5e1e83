// A challenge's whole course: started from a row of the panel, the game's score field polled against the
// target, the game halted through its stop hook, the reward booked once on "endChallenge", and the menu
// reporting "complete" or "failed".
#include "runtime/clock/Timer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Trace.h"
#include "tests/online/ChallengeFixture.h"

namespace lark::test {
namespace {

using rt::Value;

class ChallengeCourse : public ChallengeFixture {
protected:
    void SetUp() override {
        ChallengeFixture::SetUp();
        rt::setTraceSink([this](const std::string& line) {
            if (line.rfind("here challenge:", 0) == 0) ++polls;
        });
    }
    void TearDown() override {
        rt::setTraceSink(nullptr);
        ChallengeFixture::TearDown();
    }
    // The menu with the panel open on a downloaded list.
    void menuWithList(const std::string& list, const std::string& finished = "[]", double score = 0) {
        welcomed(finished, score);
        serve().reply(kListPath, list);
        bootToMenu();
        ASSERT_TRUE(listLoaded());
        openPanel();
    }
    // Game 12 arms no poll of its own: the test arms it on the game's score field, as a game that tracks
    // challenges does from its frame.
    rt::TextFieldPtr armOnGame12() {
        auto tf = std::dynamic_pointer_cast<rt::TextField>(player.find("g12.tf_score"));
        if (tf) root->initChallenge(Value(tf));
        return tf;
    }

    int polls = 0;
};

TEST_F(ChallengeCourse, ReachingTheTargetInGame12BooksTheRewardOnceAndShowsComplete) {
    menuWithList("1/12/300/5***2/12/400/10");
    pressGo("#1");
    ASSERT_EQ(root->currentLabel(), "g12");
    EXPECT_TRUE(root->challenge);
    EXPECT_EQ(root->targetScore, 300);
    EXPECT_EQ(root->targetID, 1);
    EXPECT_EQ(root->targetReward, 5);

    auto tf = armOnGame12();
    ASSERT_TRUE(tf);
    tf->setText("299");
    player.wait(500);
    EXPECT_EQ(root->currentLabel(), "g12");
    tf->setText("300");
    player.wait(250);
    ASSERT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(rt::toJson(onDisk("CHALLENGESsss").get("finished")), "[1]");
    EXPECT_EQ(onDisk("CHALLENGESsss").get("score").toNumber(), 5);
    EXPECT_TRUE(visible("mcChallenge"));
    EXPECT_TRUE(visible("mcChallenge.mcInfo"));
    EXPECT_EQ(label("mcChallenge.mcInfo"), "complete");
    EXPECT_FALSE(root->challengeFinished);
    // The poll went with the game.
    int before = polls;
    player.wait(1000);
    EXPECT_EQ(polls, before);

    // The new panel marks the challenge and shows the new total.
    ASSERT_TRUE(listLoaded());
    ASSERT_TRUE(row("#1"));
    EXPECT_EQ(row("#1")->bc()->currentFrame(), ChallengesPanel::kRowFinished);
    EXPECT_EQ(text("mcChallenge.tf_score"), "5");
    // The banner comes to rest hidden on the info clip's first frame.
    player.frames(100);
    EXPECT_FALSE(visible("mcChallenge.mcInfo"));
    EXPECT_EQ(frameOf("mcChallenge.mcInfo"), ChallengeInfoClip::kWelcome);

    // The same challenge completed again adds nothing.
    root->startChallenge(Value(12), Value(300), Value(1), Value(5));
    ASSERT_EQ(root->currentLabel(), "g12");
    tf = armOnGame12();
    ASSERT_TRUE(tf);
    tf->setText("350");
    player.wait(250);
    ASSERT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(rt::toJson(onDisk("CHALLENGESsss").get("finished")), "[1]");
    EXPECT_EQ(onDisk("CHALLENGESsss").get("score").toNumber(), 5);
    EXPECT_EQ(root->challengeScore, 5);
}

TEST_F(ChallengeCourse, AnIdStoredAsTextIsNotBookedAgain) {
    menuWithList("7/12/100/20", R"(["7"])", 20);
    root->startChallenge(Value("12"), Value("100"), Value("7"), Value("20"));
    auto tf = armOnGame12();
    ASSERT_TRUE(tf);
    tf->setText("100");
    player.wait(250);
    ASSERT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(onDisk("CHALLENGESsss").get("score").toNumber(), 20);
    EXPECT_EQ(store("CHALLENGESsss").get("finished").asArray()->length(), 1u);
}

TEST_F(ChallengeCourse, AGameThatEndsBeforeTheTargetShowsFailedAndBooksNothing) {
    menuWithList("2/12/400/10");
    pressGo("#2");
    ASSERT_EQ(root->currentLabel(), "g12");
    auto tf = armOnGame12();
    ASSERT_TRUE(tf);
    tf->setText("120");
    player.wait(500);
    root->score = 120;
    root->gotoAndStop(Value("over"));
    ASSERT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(label("mcChallenge.mcInfo"), "failed");
    EXPECT_TRUE(visible("mcChallenge.mcInfo"));
    EXPECT_TRUE(visible("mcChallenge"));
    EXPECT_EQ(rt::toJson(onDisk("CHALLENGESsss").get("finished")), "[]");
    EXPECT_EQ(onDisk("CHALLENGESsss").get("score").toNumber(), 0);
    int before = polls;
    player.wait(1000);
    EXPECT_EQ(polls, before);
}

// Game 16 is watched two seconds after its frame and halted through `game.removeListeners()`. The game is
// not built yet, so a probe stands in for it under the instance name the shell addresses.
TEST_F(ChallengeCourse, APolledGameIsHaltedThroughItsStopHook) {
    menuWithList("5/16/200/5");
    pressGo("#5");
    ASSERT_EQ(root->currentLabel(), "g16");
    auto probe = rt::make<rt::MovieClip>();
    probe->setName("game");
    auto tf = rt::make<rt::TextField>();
    tf->setName("tf_score");
    tf->setText("0");
    probe->addChild(tf);
    int halted = 0;
    probe->method("removeListeners", [&halted](const rt::Args&) {
        ++halted;
        return Value();
    });
    root->addChild(probe);

    tf->setText("250");  // already past the target: noticed at the first poll after the delay
    player.wait(1900);
    EXPECT_EQ(polls, 0);
    EXPECT_EQ(root->currentLabel(), "g16");
    player.wait(400);
    EXPECT_EQ(polls, 1);
    EXPECT_EQ(halted, 1);
    ASSERT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(label("mcChallenge.mcInfo"), "complete");
    EXPECT_EQ(onDisk("CHALLENGESsss").get("score").toNumber(), 5);
    root->removeChild(probe);
}

// Leaving a game through its own exit drops its poll and its start timer: the next challenge runs one poll.
TEST_F(ChallengeCourse, AChallengeLeftThroughTheGamesExitLeavesNoPollBehind) {
    menuWithList("1/12/300/5***5/16/200/5");
    pressGo("#5");
    ASSERT_EQ(root->currentLabel(), "g16");
    root->exit();  // the game's own way back to the menu, before the start timer fired
    ASSERT_EQ(root->currentLabel(), "menu");
    player.wait(3000);
    EXPECT_EQ(polls, 0);

    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(listLoaded());
        openPanel();
        pressGo("#1");
        ASSERT_EQ(root->currentLabel(), "g12");
        auto tf = armOnGame12();
        ASSERT_TRUE(tf);
        tf->setText("10");
        if (round == 0) root->exit();
    }
    polls = 0;
    player.wait(1000);
    EXPECT_EQ(polls, 4);
}

// A row never hands the shell a record that names no game frame; the shell refuses one from anywhere else.
TEST_F(ChallengeCourse, AChallengeForAGameWithoutAFrameStartsNothing) {
    welcomed();
    bootToMenu();
    for (const auto& args : std::vector<rt::Args>{{Value(100), Value(10), Value(1), Value(5)},
                                                   {Value("abc"), Value(10), Value(1), Value(5)},
                                                   {Value(12), Value("lots"), Value(1), Value(5)},
                                                   {Value(12), Value(10), Value(), Value(5)}}) {
        root->call("startChallenge", args);
        EXPECT_EQ(root->currentLabel(), "menu");
        EXPECT_FALSE(root->challenge);
    }
}

}  // namespace
}  // namespace lark::test
