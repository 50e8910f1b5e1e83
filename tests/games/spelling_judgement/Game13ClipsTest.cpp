// The small clips of game 13: the level panel's pre-load and complete views, the answer indicator and the
// clips that rest on their first frame.
#include "runtime/display/Sprite.h"
#include "tests/games/spelling_judgement/Game13Fixture.h"

namespace lark::test {
namespace {

using Game13Clips = Game13Fixture;

TEST_F(Game13Clips, PreloadBarFillsInOnePointThreeSecondsThenStartsPlay) {
    enter();
    auto loadBar = panel()->getChildByName("scaler");
    ASSERT_NE(loadBar, nullptr);
    EXPECT_EQ(loadBar->scaleX(), 0);
    player.wait(650);
    // kFrameMs is 25 at 40 frames a second, so the tolerance of two frames' share of 1300 ms is 2
    // × 25 / 1300 ≈ 0.038 around half-full.
    EXPECT_NEAR(loadBar->scaleX(), 0.5, 2 * kFrameMs / 1300);
    EXPECT_FALSE(visible("g13.btnCorrect"));
    // One frame beyond 1300 ms gives the step that starts play time to run.
    player.wait(650 + kFrameMs);
    EXPECT_TRUE(visible("g13.btnCorrect"));
    EXPECT_TRUE(visible("g13.btnWrong"));
    EXPECT_TRUE(visible("g13.scaler"));
    // Once play starts, the panel stops on its rest frame instead of looping.
    EXPECT_EQ(panel()->currentFrame(), SpellingChallengeGame::kRestFrame);
    EXPECT_FALSE(panel()->isPlaying());
}

TEST_F(Game13Clips, NextLevelTakesTheReleaseNotThePress) {
    enterAndPlay();
    judgeAll("RRR");
    untilNextOffered();
    auto next = player.centreOf("g13.mcInfo.btnNext");
    auto btn = std::dynamic_pointer_cast<rt::Sprite>(player.find("g13.mcInfo.btnNext"));
    ASSERT_NE(btn, nullptr);
    EXPECT_TRUE(btn->buttonMode);
    player.down(next.x, next.y);
    // After the press alone the level is still 1; only the release advances it.
    EXPECT_EQ(root->level, 1);
    player.up(next.x, next.y);
    EXPECT_EQ(root->level, 2);
    EXPECT_EQ(panel()->currentLabel(), "preload");
}

TEST_F(Game13Clips, AnswerButtonsActOnThePressWithTheHandCursor) {
    enterAndPlay();
    for (const char* name : {"btnCorrect", "btnWrong", "btnExit"}) {
        auto btn = std::dynamic_pointer_cast<rt::Sprite>(player.find(std::string("g13.") + name));
        ASSERT_NE(btn, nullptr) << name;
        EXPECT_TRUE(btn->buttonMode) << name;
    }
    auto c = player.centreOf("g13.btnCorrect");
    // Pressing btnCorrect is a right judgement only when the shown word is correct: 50 points,
    // otherwise a heart lost, 5 to 4, checked straight after down with no up.
    bool shownCorrect = game->correct == 1;
    player.down(c.x, c.y);
    EXPECT_EQ(root->score, shownCorrect ? 50 : 0);
    EXPECT_EQ(game->lives, shownCorrect ? 5 : 4);
}

// The indicator rests on frame 1; "wrong" plays frames 2 to 7, "right" the frames after, and either way it
// comes back to rest on frame 1.
TEST_F(Game13Clips, IndicatorPlaysOnceAndComesBackToRest) {
    enterAndPlay();
    auto tick = game->child<rt::MovieClip>("mcTick");
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->currentFrame(), SpellingChallengeGame::kRestFrame);
    EXPECT_FALSE(tick->isPlaying());
    for (const char* label : {"wrong", "right"}) {
        SCOPED_TRACE(label);
        judge(std::string(label) == "right");
        EXPECT_EQ(tick->currentLabel(), label);
        int start = tick->currentFrame();
        int frames = 0;
        // The 30-frame cap keeps a clip that never returns to rest from hanging the loop.
        while (tick->currentFrame() != SpellingChallengeGame::kRestFrame && frames < 30) {
            player.frames(1);
            ++frames;
        }
        EXPECT_EQ(tick->currentFrame(), SpellingChallengeGame::kRestFrame);
        EXPECT_FALSE(tick->isPlaying());
        // For "right" the count runs from the start frame to the last and one more to wrap:
        // starting on 8 of 12 gives 12 − 8 + 1 = 5.
        EXPECT_EQ(frames, std::string(label) == "wrong" ? 5 : tick->totalFrames() - start + 1);
        // Ten further frames show that the clip has stopped on rest and does not loop.
        player.frames(10);
        EXPECT_EQ(tick->currentFrame(), SpellingChallengeGame::kRestFrame);
    }
}

TEST_F(Game13Clips, RestingClipsStayOnTheirFirstFrame) {
    enterAndPlay();
    // Twenty frames give any clip that wrongly plays time to move off frame 1.
    player.frames(20);
    for (const char* path : {"g13.scaler", "g13.l0", "g13.l4", "g13.mcWord", "g13.mcTick", "g13.mcInfo"}) {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(player.find(path));
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_EQ(clip->currentFrame(), 1) << path;
        EXPECT_FALSE(clip->isPlaying()) << path;
    }
    judgeAll("RRR");
    untilNextOffered();
    // The completed panel's more button and scaler must also stand still.
    for (const char* path : {"g13.mcInfo.btnMore", "g13.mcInfo.scaler"}) {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(player.find(path));
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_FALSE(clip->isPlaying()) << path;
    }
}

}  // namespace
}  // namespace lark::test
