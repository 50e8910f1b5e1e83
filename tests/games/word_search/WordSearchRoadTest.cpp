// The four word-search games reached as a player reaches them: the menu entry, the help page with the game's
// own text, the start button, and the game standing on its frame.
#include "games/word_search/ClassicWordSearchGame.h"
#include "tests/games/word_search/WordSearchFixture.h"

namespace lark::test {
namespace {

using WordSearchRoad = WordSearchFixture;

TEST_F(WordSearchRoad, EachGameFromItsMenuEntryThroughItsHelpPage) {
    const std::map<int, std::string> symbols{{2, "game2_331"}, {42, "g42_892"}, {44, "g45_933"}, {46, "_46_game39_979"}};
    for (const auto& [game, symbol] : symbols) {
        SCOPED_TRACE(game);
        bootToMenu();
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
        EXPECT_EQ(player.find("gameCard"), nullptr) << "no placeholder card";
        TearDown();
    }
}

TEST_F(WordSearchRoad, AGameTwoGridFromTheMenuToTheResultScreenAndAgain) {
    bootToMenu();
    if (root->sopic) root->sopic->data()->set("autoSubmit", rt::Value(2));
    pickFromMenu(2);
    player.press("btnStart");
    auto game = root->child<ClassicWordSearchGame>("game");
    ASSERT_NE(game, nullptr);
    for (const auto& w : std::vector<std::string>(game->grid().usedWords)) ASSERT_TRUE(dragWord("game", game->grid(), w));
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(stored("g2").toNumber(), 1);
    player.press("btnAgain");
    ASSERT_EQ(root->currentLabel(), "g2");
    EXPECT_EQ(text("game.tf_score"), "2");
}

}  // namespace
}  // namespace lark::test
