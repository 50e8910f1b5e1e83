// The grammar games reached as a player reaches them: the menu entry, the help page with the game's own text,
// the start button, the game standing on its frame and its exit to the result screen; one game played through
// to the result screen and again.
#include "games/grammar/PrepositionsTestGame.h"
#include "tests/games/grammar/GrammarFixture.h"
#include "tests/support/Screenshot.h"

namespace lark::test {
namespace {

using GrammarRoad = GrammarFixture;

TEST_F(GrammarRoad, EachGameFromItsMenuEntryThroughItsHelpPage) {
    const std::map<int, std::string> symbols{
        {37, "GameGrammar_809"},     {47, "g47_1000"},           {48, "G48_1011"},           {49, "game49_1022"},
        {87, "game_articles_1736"},  {90, "game_articles_1736"}, {91, "game_articles_1736"}, {99, "game_articles_1736"},
        {116, "game_articles_1736"}, {117, "game_articles_1736"}};
    for (const auto& [game, symbol] : symbols) {
        SCOPED_TRACE(game);
        bootToMenu();
        pickFromMenu(game);
        ASSERT_EQ(root->currentLabel(), "howto");
        EXPECT_EQ(text("mcHelp.tf_help"), helpText(game));
        EXPECT_EQ(text("mcHelp.tf_help").find("not ready"), std::string::npos);
        auto help = std::dynamic_pointer_cast<rt::TextField>(player.find("mcHelp.tf_help"));
        ASSERT_NE(help, nullptr);
        EXPECT_LE(help->textHeight(), help->height()) << "the help text fits its page";
        if (game == 87) shootAndDecode(player, dir, "help87.png");  // the longest of the ten
        player.press("btnStart");
        ASSERT_EQ(root->currentLabel(), "g" + std::to_string(game));
        EXPECT_EQ(root->gameMode, game);
        auto placed = std::dynamic_pointer_cast<rt::MovieClip>(player.find("game"));
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->className(), symbol);
        EXPECT_EQ(player.find("gameCard"), nullptr) << "no placeholder card";
        player.frames(40);
        EXPECT_EQ(placed->currentLabel(), "game");
        // The exit button leads to the result screen, which books the game once.
        const std::size_t booked = bookings(game);
        player.press("game.btnExit");
        EXPECT_EQ(root->currentLabel(), "over");
        EXPECT_EQ(bookings(game), booked + 1);
        EXPECT_EQ(lastBooked(game), 0);
        TearDown();
    }
}

TEST_F(GrammarRoad, APrepositionsTestFromTheMenuToTheResultScreenAndAgain) {
    bootToMenu();
    if (root->sopic) root->sopic->data()->set("autoSubmit", rt::Value(2));
    pickFromMenu(49);
    player.press("btnStart");
    player.frames(40);
    auto game = root->child<PrepositionsTestGame>("game");
    ASSERT_NE(game, nullptr);
    for (int round = 0; round < 15; ++round) {
        tap(poolTile(*game, game->correctA));
        player.wait(160);
    }
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_GT(best(49), 0);
    player.press("btnAgain");
    ASSERT_EQ(root->currentLabel(), "g49");
    auto again = root->child<PrepositionsTestGame>("game");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, game) << "a new game at every entry";
}

}  // namespace
}  // namespace lark::test
