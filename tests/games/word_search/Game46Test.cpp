// Game 46, guess and find, on the real document: words asked by definition and found to the result screen,
// hints and their costs, the clock running the score down, relax mode and the exit.
#include "games/word_search/GuessAndFindGame.h"
#include "runtime/clock/Timer.h"
#include "runtime/value/Array.h"
#include "shared/banks/DefinitionBank.h"
#include "tests/games/word_search/WordSearchFixture.h"

namespace lark::test {
namespace {

class Game46 : public WordSearchFixture {
protected:
    void enter(bool relaxed = false) {
        bootToMenu();
        if (root->sopic) root->sopic->data()->set("autoSubmit", rt::Value(2));
        root->gameMode = 46;
        if (relaxed) root->relax = 1;
        root->playFromSaved(rt::Value(46));
        player.frames(1);
        game = root->child<GuessAndFindGame>("game");
        ASSERT_NE(game, nullptr);
        for (int i = 0; i < 5 && game->currentFrame() != GuessAndFindGame::kPlay; ++i) player.frames(1);
        ASSERT_EQ(game->currentFrame(), GuessAndFindGame::kPlay);
    }
    std::string asked() { return game->askedField()->text(); }
    // Finds the asked word and lets the word card slide back in.
    void findAsked() {
        ASSERT_TRUE(dragWord("game", game->grid(), asked())) << asked();
        player.frames(12);
    }
    std::shared_ptr<GuessAndFindGame> game;
};

TEST_F(Game46, AskedWordsFoundOneByOneEndOnTheResultScreen) {
    enter();
    const std::size_t placed = game->poradi.size();
    ASSERT_GE(placed, 8u);
    ASSERT_LE(placed, 10u);
    EXPECT_FALSE(game->askedField()->visible());
    EXPECT_EQ(text("game.tf_count"), "1/" + std::to_string(placed));
    EXPECT_EQ(text("game.tf_def"), DefinitionBank::getDef(game->arr, asked()));
    EXPECT_FALSE(text("game.tf_def").empty());
    // The definition of the bank's shuffled order: the same "level" entry answers every time.
    EXPECT_EQ(game->getDef("level"), DefinitionBank::getDef(game->arr, "level"));

    // Another placed word is no answer.
    const std::string first = asked();
    for (const auto& field : game->poradi) {
        if (field->text() == first) continue;
        ASSERT_TRUE(dragWord("game", game->grid(), field->text()));
        break;
    }
    EXPECT_EQ(game->current, 0);
    EXPECT_EQ(game->score, 1000);

    const double total = root->storedNumber("total");
    for (std::size_t k = 0; k < placed; ++k) {
        SCOPED_TRACE(asked());
        findAsked();
        if (k + 1 < placed) {
            EXPECT_EQ(game->current, k + 1);
            EXPECT_EQ(text("game.tf_count"), std::to_string(k + 2) + "/" + std::to_string(placed));
            EXPECT_EQ(text("game.mcHint.tf_word"), GuessAndFindGame::hintText(asked(), 0));
        }
    }
    ASSERT_EQ(root->currentLabel(), "over");
    // 25 for each word, one point less for each second the finds took.
    const double expected = root->score;
    EXPECT_LE(expected, 1000 + 25.0 * static_cast<double>(placed));
    EXPECT_GE(expected, 1000 + 25.0 * static_cast<double>(placed) - 5);
    EXPECT_EQ(stored("g46").toNumber(), expected);
    EXPECT_EQ(root->storedNumber("total"), total + expected);
    auto history = stored("progress46").asArray();
    ASSERT_TRUE(history);
    EXPECT_EQ(history->at(history->length() - 1).toNumber(), expected);
    // Nothing of the game ticks on.
    EXPECT_FALSE(game->tm->running());
}

TEST_F(Game46, HintsUncoverUpToThreeLettersAtRisingCosts) {
    struct Row {
        const char* word;
        double shown;
        const char* line;
    };
    for (Row r : {Row{"WATER", 0, "- - - - - "}, Row{"WATER", 1, "W- - - - "}, Row{"WATER", 2, "WA- - - "},
                  Row{"WATER", 3, "WAT- - "}, Row{"ARM", 3, "ARM"}, Row{"ARM", 5, "ARM"}}) {
        EXPECT_EQ(GuessAndFindGame::hintText(r.word, r.shown), r.line);
    }
    EXPECT_EQ(GuessAndFindGame::hintCost(1), 15);
    EXPECT_EQ(GuessAndFindGame::hintCost(2), 20);
    EXPECT_EQ(GuessAndFindGame::hintCost(3), 25);

    enter();
    const std::string word = asked();
    EXPECT_EQ(text("game.mcHint.tf_count"), std::to_string(rt::str::length(word)));
    double expected = 1000;
    for (double level = 1; level <= 3; ++level) {
        player.press("game.mcHint");
        expected -= GuessAndFindGame::hintCost(level);
        EXPECT_EQ(game->cp, level);
        EXPECT_EQ(game->score, expected);
        EXPECT_EQ(text("game.tf_score"), rt::numberToString(expected));
        EXPECT_EQ(text("game.mcHint.tf_word"), GuessAndFindGame::hintText(word, level));
    }
    EXPECT_FALSE(game->hintMarker()->visible());
    player.press("game.mcHint");
    EXPECT_EQ(game->score, expected) << "no hint after the third";
    // The next word brings the marker back.
    findAsked();
    EXPECT_TRUE(game->hintMarker()->visible());
    EXPECT_EQ(game->cp, 0);
}

TEST_F(Game46, TheClockRunsTheScoreDownToTheEnd) {
    enter();
    player.wait(3000);
    EXPECT_EQ(game->score, 997);
    EXPECT_EQ(text("game.tf_score"), "997");
    // A hint never takes the score below 0; the clock ends the game at 0.
    game->score = 10;
    player.press("game.mcHint");
    EXPECT_EQ(game->score, 0);
    player.wait(1000);
    EXPECT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(root->score, 0);
}

TEST_F(Game46, RelaxModeStopsTheClockAndHidesTheScore) {
    enter(true);
    EXPECT_FALSE(visible("game.tf_score"));
    player.wait(5000);
    EXPECT_EQ(game->score, 1000);
    findAsked();
    EXPECT_EQ(game->score, 1025);
}

TEST_F(Game46, TheExitBooksNothingAndStopsTheClock) {
    enter();
    const double total = root->storedNumber("total");
    findAsked();
    player.press("game.btnExit");
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(root->storedNumber("total"), total);
    EXPECT_EQ(root->score, 0);
    EXPECT_FALSE(game->tm->running());
    EXPECT_EQ(game->grid().gameSprite, nullptr);
}

TEST_F(Game46, TheStoreGetsItsBackgroundDefaultOnce) {
    enter();
    EXPECT_EQ(onDisk("worsearch2015").get("bc").toNumber(), 1);
}

}  // namespace
}  // namespace lark::test
