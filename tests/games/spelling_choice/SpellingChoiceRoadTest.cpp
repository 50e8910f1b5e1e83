// The spelling choice games reached as a player reaches them: the menu entry, the help page with the game's
// own text (and the relax switch for games 16 to 19 only), the start button, the game on its frame, and for
// game 19 the whole road to the result screen and back into the game.
#include "games/spelling_choice/FourWordsGame.h"
#include "tests/games/spelling_choice/SpellingChoiceFixture.h"

namespace lark::test {
namespace {

using SpellingChoiceRoad = SpellingChoiceFixture;

TEST_F(SpellingChoiceRoad, EachGameFromItsMenuEntryThroughItsHelpPage) {
    const std::map<int, std::string> symbols{{14, "game14_589"}, {15, "game15_611"}, {16, "game16_626"},
                                             {17, "game16_626"}, {18, "Game18_647"}, {19, "Game18_647"}};
    for (const auto& [game, symbol] : symbols) {
        SCOPED_TRACE(game);
        bootToMenu();
        if (root->sopic) root->sopic->data()->set("autoSubmit", rt::Value(2));
        pickFromMenu(game);
        ASSERT_EQ(root->currentLabel(), "howto");
        EXPECT_EQ(text("mcHelp.tf_help"), helpText(game));
        EXPECT_EQ(text("mcHelp.tf_help").find("not ready"), std::string::npos);
        EXPECT_EQ(visible("btnRelax"), game >= 16);
        player.press("btnStart");
        ASSERT_EQ(root->currentLabel(), "g" + std::to_string(game));
        EXPECT_EQ(root->gameMode, game);
        auto placed = std::dynamic_pointer_cast<rt::MovieClip>(player.find("game"));
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->symbolName(), symbol);
        EXPECT_EQ(player.find("gameCard"), nullptr) << "no placeholder card";
        TearDown();
    }
}

TEST_F(SpellingChoiceRoad, GameNineteenFromTheMenuToTheResultScreenAndAgain) {
    bootToMenu();
    if (root->sopic) root->sopic->data()->set("autoSubmit", rt::Value(2));
    before = booking(19);
    pickFromMenu(19);
    player.press("btnStart");
    auto game = root->child<FourWordsGame>("game");
    ASSERT_NE(game, nullptr);
    player.frames(40);
    for (int question = 1; question <= 15; ++question) player.press("game.word" + rt::numberToString(game->answer));
    expectBooked(19, 15 * 100);
    player.press("btnAgain");
    ASSERT_EQ(root->currentLabel(), "g19");
    auto again = root->child<FourWordsGame>("game");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, game);
    EXPECT_EQ(text("game.tf_score"), "0");
}

TEST_F(SpellingChoiceRoad, RelaxChosenOnTheHelpPageReachesTheGame) {
    bootToMenu();
    if (root->sopic) root->sopic->data()->set("autoSubmit", rt::Value(2));
    before = booking(18);
    pickFromMenu(18);
    player.press("btnRelax");
    player.press("btnStart");
    auto game = root->child<FourWordsGame>("game");
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(visible("game.tf_score"));
    player.frames(40);
    player.press("game.btnExit");
    expectNothingBooked(18);
}

}  // namespace
}  // namespace lark::test
