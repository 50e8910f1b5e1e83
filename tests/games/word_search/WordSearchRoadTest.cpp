// The word-search games reached as a player reaches them: the menu entry, the help page with the game's own
// text (for the champion boards, their chooser page), the start button, and the game standing on its frame.
#include <fstream>
#include <sstream>

#include "games/word_search/ClassicWordSearchGame.h"
#include "tests/games/word_search/WordSearchFixture.h"

namespace lark::test {
namespace {

using WordSearchRoad = WordSearchFixture;

// For games 2, 42, 44 and 46 the menu entry opens "howto" with that game's help text, never a "not
// ready" text; start moves to "g<game>", sets gameMode and places a clip of the expected class as
// "game". TearDown is called at the end of each pass so the next bootToMenu starts fresh.
TEST_F(WordSearchRoad, EachGameFromItsMenuEntryThroughItsHelpPage) {
    const std::map<int, std::string> symbols{{2, "game2_331"}, {42, "g42_892"}, {44, "g45_933"}, {46, "_46_game39_979"}};
    for (const auto& [game, symbol] : symbols) {
        SCOPED_TRACE(game);
        bootToMenu();
        // autoSubmit 2 keeps the leaderboard panel shut on the result screen, as enterGame does.
        if (root->sopic) root->sopic->data()->set("autoSubmit", rt::Value(2));
        pickFromMenu(game);
        ASSERT_EQ(root->currentLabel(), "howto");
        EXPECT_EQ(text("mcHelp.tf_help"), helpText(game));
        EXPECT_EQ(text("mcHelp.tf_help").find("not ready"), std::string::npos);
        player.press("btnStart");
        ASSERT_EQ(root->currentLabel(), "g" + std::to_string(game));
        EXPECT_EQ(root->gameMode, game);
        auto placed = std::dynamic_pointer_cast<rt::MovieClip>(player.find("game"));
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->className(), symbol);
        // Without "gameCard" the frame holds the game's own symbol rather than a placeholder.
        EXPECT_EQ(player.find("gameCard"), nullptr) << "no placeholder card";
        TearDown();
    }
}

// The instance name differs per game: game 3 places "game3", game 81 "ws", the rest "game".
TEST_F(WordSearchRoad, TheSecondGroupAndTheChampionBoardsFromTheirMenuEntries) {
    struct Road {
        int game;
        const char* instance;
        const char* symbol;
    };
    for (const Road& r : {Road{3, "game3", "game3_342"}, {8, "game", "game8_444"}, {39, "game", "game39_839"},
                          {78, "game", "gameWs_ftw_1508"}, {81, "ws", "ws400_150_1544"}}) {
        SCOPED_TRACE(r.game);
        bootToMenu();
        if (root->sopic) root->sopic->data()->set("autoSubmit", rt::Value(2));
        pickFromMenu(r.game);
        ASSERT_EQ(root->currentLabel(), "howto");
        EXPECT_EQ(text("mcHelp.tf_help"), helpText(r.game));
        player.press("btnStart");
        ASSERT_EQ(root->currentLabel(), "g" + std::to_string(r.game));
        auto placed = std::dynamic_pointer_cast<rt::MovieClip>(player.find(r.instance));
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->className(), r.symbol);
        EXPECT_EQ(player.find("gameCard"), nullptr) << "no placeholder card";
        TearDown();
    }
    // The champion boards share one chooser page; each of its six buttons starts its board in the container.
    for (int game = 70; game <= 75; ++game) {
        SCOPED_TRACE(game);
        bootToMenu();
        if (root->sopic) root->sopic->data()->set("autoSubmit", rt::Value(2));
        pickFromMenu(70);
        ASSERT_EQ(root->currentLabel(), "howto");
        EXPECT_EQ(text("mcHelp.tf_help").find("not ready"), std::string::npos);
        player.press("mcHelp.b" + std::to_string(game));
        ASSERT_EQ(root->currentLabel(), "g" + std::to_string(game));
        auto container = std::dynamic_pointer_cast<rt::MovieClip>(player.find("game"));
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->className(), "ws_fairly_tch_1456");
        auto board = std::dynamic_pointer_cast<rt::MovieClip>(player.find("game.game"));
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->className(), "Game_tch_1459");
        EXPECT_EQ(player.find("gameCard"), nullptr) << "no placeholder card";
        TearDown();
    }
}

// Finding every word of a game-2 grid reaches "over" and stores 1 under "g2"; pressing again
// returns to g2 with the score field showing "2".
TEST_F(WordSearchRoad, AGameTwoGridFromTheMenuToTheResultScreenAndAgain) {
    bootToMenu();
    if (root->sopic) root->sopic->data()->set("autoSubmit", rt::Value(2));
    pickFromMenu(2);
    player.press("btnStart");
    auto game = root->child<ClassicWordSearchGame>("game");
    ASSERT_NE(game, nullptr);
    // The list is copied first because each find removes its word from usedWords.
    for (const auto& w : std::vector<std::string>(game->grid().usedWords)) ASSERT_TRUE(dragWord("game", game->grid(), w));
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(stored("g2").toNumber(), 1);
    player.press("btnAgain");
    ASSERT_EQ(root->currentLabel(), "g2");
    EXPECT_EQ(text("game.tf_score"), "2");
}

}  // namespace
}  // namespace lark::test
