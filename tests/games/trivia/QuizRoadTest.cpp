// The eight quizzes reached as a player reaches them: the menu entry, the help page with the game's own text
// (and the relax switch where the help screen offers it), the start button, the quiz on its frame; games 111
// and 112 played in relax mode back to the menu, and a quiz played to the result screen and again.
#include <map>

#include "tests/games/trivia/QuizFixture.h"

namespace lark::test {
namespace {

class QuizRoad : public QuizFixture {
protected:
    // From the menu through the help page into the quiz; `relax` presses the help page's relax switch.
    void startFromMenu(int game, bool relax = false) {
        bootToMenu();
        if (root->sopic) root->sopic->data()->set("autoSubmit", rt::Value(2));
        pickFromMenu(game);
        ASSERT_EQ(root->currentLabel(), "howto");
        if (relax) player.press("btnRelax");
        player.press("btnStart");
        ASSERT_EQ(root->currentLabel(), "g" + std::to_string(game));
        quiz = root->child<ThemedQuiz>("game");
        ASSERT_NE(quiz, nullptr);
        player.wait(quiz->settings().barSeconds * 1000 + 100);
    }
};

TEST_F(QuizRoad, EachQuizFromItsMenuEntryThroughItsHelpPage) {
    const std::map<int, std::string> symbols{
        {112, "_chqeg_VGAME_hg_mg_capthanks_2028"}, {111, "_chqeg_VGAME_hg_mg_cap_2010"},
        {101, "_chqeg_VGAME_hg_mg_1909"},           {96, "_chqeg_VGAME_hg_1846"},
        {92, "eg_VGAME_hg_1783"},                   {76, "eg_VGAME_1476"},
        {64, "G64_VGAME_1328"},                     {45, "g45_968"}};
    for (const auto& [game, symbol] : symbols) {
        SCOPED_TRACE(game);
        bootToMenu();
        pickFromMenu(game);
        ASSERT_EQ(root->currentLabel(), "howto");
        EXPECT_EQ(text("mcHelp.tf_help"), helpText(game));
        EXPECT_EQ(text("mcHelp.tf_help").find("not ready"), std::string::npos);
        // The help screen offers relax mode for all of them but games 64 and 101.
        EXPECT_EQ(visible("btnRelax"), game != 64 && game != 101);
        player.press("btnStart");
        ASSERT_EQ(root->currentLabel(), "g" + std::to_string(game));
        EXPECT_EQ(root->gameMode, game);
        auto placed = std::dynamic_pointer_cast<rt::MovieClip>(player.find("game"));
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->className(), symbol);
        EXPECT_EQ(player.find("gameCard"), nullptr) << "no placeholder card";
        EXPECT_EQ(player.find("tf_gameTitle"), nullptr);
        TearDown();
    }
}

TEST_F(QuizRoad, GamesOneHundredElevenAndTwelveInRelaxModeBackToTheMenu) {
    for (int game : {111, 112}) {
        SCOPED_TRACE(game);
        startFromMenu(game, true);
        ASSERT_TRUE(root->getRelax());
        for (int q = 0; q < quiz->maxLevels; ++q) {
            answerRight();
            player.press("game.btnNext");
        }
        EXPECT_EQ(root->currentLabel(), "menu");
        EXPECT_EQ(root->relax, 0) << "the menu switches relax mode off";
        TearDown();
    }
}

TEST_F(QuizRoad, AQuizToTheResultScreenAndAgain) {
    startFromMenu(76);
    totalBefore = root->storedNumber("total");
    historyBefore = progressLength(76);
    for (int q = 0; q < 12; ++q) answerRight();
    expectBooked(76, 12 * 25 + 300);
    player.press("btnAgain");
    ASSERT_EQ(root->currentLabel(), "g76");
    quiz = root->child<ThemedQuiz>("game");
    ASSERT_NE(quiz, nullptr);
    EXPECT_EQ(quiz->currentFrame(), ThemedQuiz::kSetUp) << "a new game starts from its set-up";
    EXPECT_EQ(quiz->score, 0);
}

}  // namespace
}  // namespace lark::test
