// The container of the champion grids, games 70 to 75, on the real document with the tile game inside: each
// game number picks its board from the table (newest first), the background choice is stored at once on a
// first start and shown on later ones, a number outside 70 to 75 picks nothing, the completion panel starts
// hidden and its end button books the tile game's score on the result screen.
#include "games/word_search/ChampionBoards.h"
#include "runtime/value/Array.h"
#include "tests/games/tile_path/ChampionFixture.h"

namespace lark::test {
namespace {

using ChampionContainerTest = ChampionFixture;

TEST_F(ChampionContainerTest, EachGamePlaysItsBoardOfTheTable) {
    const auto& boards = ChampionBoards::boards();
    ASSERT_EQ(boards.size(), 6u);
    EXPECT_EQ(boards[0].date, "2019-03-25");
    EXPECT_EQ(boards[0].number, 6);
    EXPECT_EQ(boards[5].date, "2019-03-20");
    EXPECT_EQ(boards[5].number, 1);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(70 + k);
        enter(70 + k);
        auto letters = level->toPlayWith.asArray();
        ASSERT_TRUE(letters);
        ASSERT_EQ(letters->length(), 77u);
        for (std::size_t i = 0; i < 77; ++i) EXPECT_EQ(letters->at(i).toString(), boards[k].letters[i]) << i;
        auto positions = level->bonuses.asArray();
        ASSERT_TRUE(positions);
        ASSERT_EQ(positions->length(), 5u);
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(positions->at(i).toNumber(), boards[k].bonuses[i]);
        // The tile game built the board from them: letter k in column k div 11, row k mod 11.
        for (int i : {0, 10, 11, 76}) EXPECT_EQ(letterAt(i / 11, i % 11), boards[k].letters[i]) << i;
        EXPECT_FALSE(level->mcComplete()->visible());
        EXPECT_EQ(root->gameMode, 70 + k);
        EXPECT_EQ(root->score, 0);
        TearDown();
        SetUp();
    }
    // Game 74's bonus position 1 is the top letter of the leftmost column.
    enter(74);
    EXPECT_NE(factorAt(0, 0), 1);
}

TEST_F(ChampionContainerTest, TheBackgroundChoiceIsKeptAndANumberWithoutABoardPicksNothing) {
    enter(71);
    EXPECT_EQ(onDisk("direzidudozeSsss").get("bc_champ").toNumber(), 1);  // written at once on a first start
    EXPECT_EQ(background()->currentFrame(), 1);
    TearDown();
    SetUp();
    enter(71, {{"direzidudozeSsss", R"({"bc_champ":3})"}});
    EXPECT_EQ(background()->currentFrame(), 3);
    root->gameMode = 76;
    level->frame1();
    ASSERT_TRUE(level->toPlayWith.asArray());
    EXPECT_EQ(level->toPlayWith.asArray()->length(), 0u);
    EXPECT_EQ(level->bonuses.asArray()->length(), 0u);
}

TEST_F(ChampionContainerTest, ThePanelsEndButtonBooksTheScore) {
    enter(70);
    const auto history = historyLength(70);
    const double total = root->storedNumber("total");
    path(*game, {{0, 2}, {0, 3}, {0, 4}}, true);  // S, O, N: 62
    ASSERT_EQ(game->score->value(), 62);
    level->mcComplete()->setVisible(true);
    player.press("game.mcComplete.btnEnd");
    expectBooked(70, 62, history, total);
    expectAllStopped(*game);
}

}  // namespace
}  // namespace lark::test
