// Game 58's level table: the time per word shrinks by 0.15 s a level down to 1.6 s, and only once it is
// held there do the lives drop (2 at level 30, 1 above). The level set-up must show it: bar, hearts, banner.
#include "tests/games/spelling_judgement/Game58Fixture.h"

namespace lark::test {
namespace {

using rt::Value;

struct LevelRow {
    double level;
    double seconds;
    double lives;
};

constexpr LevelRow kTable[] = {
    {1, 5.85, 3}, {2, 5.7, 3}, {10, 4.5, 3}, {28, 1.8, 3}, {29, 1.65, 3}, {30, 1.6, 2}, {31, 1.6, 1}, {45, 1.6, 1},
};

TEST(Game58Levels, TimePerWordAndLivesFollowTheTable) {
    for (const LevelRow& r : kTable) {
        SCOPED_TRACE("level " + rt::numberToString(r.level));
        EXPECT_NEAR(SpellingFastGame::speedFor(r.level), r.seconds, 1e-9);
        EXPECT_EQ(SpellingFastGame::livesFor(r.level), r.lives);
    }
}

using Game58LevelSetUp = Game58Fixture;

// A saved game continued at the edge levels: the set-up gives the table's time and hearts, and the bar
// really runs for that long.
TEST_F(Game58LevelSetUp, AContinuedLevelGetsItsTimeHeartsAndBanner) {
    for (double level : {29.0, 30.0, 31.0}) {
        SCOPED_TRACE("level " + rt::numberToString(level));
        enter({{"spellingfast", savedGame(level, 1200)}});
        ASSERT_TRUE(visible("game.mcSaved"));
        player.press("game.mcSaved.btnContinue");
        ASSERT_EQ(game->currentLabel(), "game");
        EXPECT_EQ(game->level, level);
        EXPECT_EQ(game->score, 1200);
        EXPECT_EQ(game->currentScore, 1200);
        EXPECT_EQ(text("game.tf_score"), "1200");
        EXPECT_NEAR(game->speed, SpellingFastGame::speedFor(level), 1e-9);
        EXPECT_EQ(game->lives, SpellingFastGame::livesFor(level));
        EXPECT_EQ(heartsShown(), game->lives);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(heartShown(k), k < game->lives) << "heart " << k;
        EXPECT_EQ(bar(), 0);
        EXPECT_FALSE(visible("game.tff"));
        player.frames(1);
        EXPECT_EQ(text("game.banner.tf_level"), "LEVEL " + rt::numberToString(level));

        // The first word's bar empties in `speed` seconds: full just after the word, empty by then.
        untilWord();
        EXPECT_EQ(game->counter, 1);
        EXPECT_GT(bar(), 0.95);
        double c = game->counter;
        player.wait(game->speed * 1000 - 100);
        EXPECT_EQ(game->counter, c);
        EXPECT_LT(bar(), 0.1);
        player.wait(200);
        EXPECT_EQ(game->lives, SpellingFastGame::livesFor(level) - 1);
        restart();
    }
}

}  // namespace
}  // namespace lark::test
