// Game 58's practice variant (`gameMode` 2). The game's own frames always set up normal play, so no screen
// of the application reaches it; these cases start a level in it the one way there is, from code.
#include "tests/games/spelling_judgement/Game58Fixture.h"

namespace lark::test {
namespace {

using rt::Value;

class Game58Practice : public Game58Fixture {
protected:
    void startPractice() {
        enter();
        untilSetUp();
        // The normal set-up's start fill is running; practice starts without one.
        TweenEngine::removeAllTweens();
        game->setUpLevel(SpellingFastGame::kPractice);
    }
};

TEST_F(Game58Practice, TheFramesAlwaysSetUpNormalPlay) {
    enterAndPlay();
    EXPECT_EQ(game->gameMode, SpellingFastGame::kNormal);
    for (int w = 1; w <= 3; ++w) answer(false);
    player.press("game.mcFail.btnNext");
    EXPECT_EQ(game->gameMode, SpellingFastGame::kNormal);
}

TEST_F(Game58Practice, FifteenWordsWithAStillBarNoLivesAndNoScore) {
    startPractice();
    EXPECT_EQ(game->gameMode, SpellingFastGame::kPractice);
    // The first word at once, a full bar that does not run, no hearts and no score on screen.
    EXPECT_EQ(game->started, 1);
    EXPECT_EQ(game->counter, 1);
    EXPECT_NE(shownWord(), "GET READY");
    EXPECT_EQ(text("game.tf_count"), "1/15");
    EXPECT_FALSE(visible("game.mcLives"));
    EXPECT_FALSE(visible("game.tf_score"));
    player.wait(10000);
    EXPECT_EQ(bar(), 1);
    EXPECT_EQ(game->lives, 3);
    EXPECT_EQ(game->counter, 1);

    // A wrong press only gives the feedback: the word stays until it is judged right.
    std::string word = shownWord();
    answer(false);
    EXPECT_EQ(player.read("game.mcTick.currentLabel").toString(), "wrong");
    EXPECT_EQ(shownWord(), word);
    EXPECT_EQ(game->counter, 1);
    EXPECT_EQ(game->lives, 3);
    EXPECT_EQ(game->score, 0);
    answer(true);
    EXPECT_EQ(game->counter, 2);
    EXPECT_EQ(text("game.tf_count"), "2/15");
    EXPECT_EQ(game->score, 0);

    for (int w = 2; w <= 15; ++w) answer(true);
    // After the fifteenth word: the failed panel says the practice is over; nothing is saved.
    ASSERT_TRUE(panelShown("mcFail"));
    EXPECT_FALSE(panelShown("mcLevel"));
    EXPECT_EQ(text("game.mcFail.tf_level"), "PRACTICE OVER");
    EXPECT_EQ(game->words.asArray()->length(), 15u);
    EXPECT_TRUE(saved("lastlevel").isUndefined());

    // Its next button plays level 1 normally.
    player.press("game.mcFail.btnNext");
    EXPECT_EQ(game->gameMode, SpellingFastGame::kNormal);
    EXPECT_EQ(game->started, 0);
    EXPECT_TRUE(visible("game.mcLives"));
    EXPECT_TRUE(visible("game.tf_score"));
}

}  // namespace
}  // namespace lark::test
