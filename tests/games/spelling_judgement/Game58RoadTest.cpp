// Game 58 played as a person would: from its menu entry through the help screen, a whole level with right
// and wrong judgements and a run-out bar, the word review, the next level, leaving mid-level to the result
// screen, coming back to the continue dialog and ending on a failed level. The main store must book each
// result once: the best score, the history and the overall total.
#include "tests/games/spelling_judgement/Game58Fixture.h"

namespace lark::test {
namespace {

using rt::Value;

class Game58Road : public Game58Fixture {
protected:
    double total() { return root->storedNumber("total"); }
    std::vector<double> history() {
        std::vector<double> out;
        if (auto a = stored("progress58").asArray())
            for (const Value& v : a->items()) out.push_back(v.toNumber());
        return out;
    }
    // A right judgement scores the share of the bar left at the press.
    void answerRight(double& expected) {
        expected += std::floor(bar() * 100);
        answer(true);
        EXPECT_EQ(game->score, expected);
    }
};

TEST_F(Game58Road, AWholeGameFromTheMenuToTheResultScreenAndBackToTheSavedLevel) {
    bootToMenu();
    keepLeaderboardClosed();
    double totalBefore = total();
    std::vector<double> booked = history();  // the history a fresh store starts with

    // Menu page 8 holds the game; its help screen starts it.
    for (int page = 1; page < 8; ++page) player.press("modes.btnNext");
    player.press("modes.btn58");
    ASSERT_EQ(root->currentLabel(), "howto");
    EXPECT_EQ(root->gameMode, 58);
    player.press("btnStart");
    ASSERT_EQ(root->currentLabel(), "g58");
    EXPECT_EQ(root->score, 0);
    bind();

    // First visit: no dialog, level 1 from score 0; the store gets its score key only.
    EXPECT_FALSE(visible("game.mcSaved"));
    untilSetUp();
    EXPECT_EQ(shownWord(), "GET READY");
    EXPECT_EQ(heartsShown(), 3);
    EXPECT_EQ(text("game.banner.tf_level"), "LEVEL 1");
    EXPECT_TRUE(saved("lastlevel").isUndefined());
    EXPECT_EQ(saved("lastscore"), Value(0));

    // A press during the start fill counts for nothing.
    answer(true);
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(game->counter, 0);
    untilWord();
    EXPECT_EQ(text("game.tf_count"), "1/8");

    double expected = 0;
    answerRight(expected);  // word 1
    EXPECT_EQ(expected, 100);
    EXPECT_EQ(frameOf("game.mcTick"), 2);  // "correct"
    player.wait(500);
    answerRight(expected);  // word 2, half a second in: less than 100
    EXPECT_LT(expected, 200);
    EXPECT_EQ(text("game.tf_score"), rt::numberToString(expected));

    answer(false);  // word 3: a wrong judgement costs 10 and a life
    expected -= 10;
    EXPECT_EQ(game->score, expected);
    EXPECT_EQ(game->lives, 2);
    EXPECT_FALSE(heartShown(2));
    EXPECT_EQ(frameOf("game.mcTick"), 3);  // "wrong"

    runOut();  // word 4: the bar runs out
    expected -= 10;
    EXPECT_EQ(game->score, expected);
    EXPECT_EQ(game->lives, 1);
    EXPECT_FALSE(heartShown(1));
    EXPECT_TRUE(heartShown(0));

    for (int w = 5; w <= 7; ++w) answerRight(expected);
    // The eighth word completes the level: 100 and (1 life + 1) x 50, saved as the start of level 2.
    expected += std::floor(bar() * 100) + 200;
    answer(true);
    ASSERT_TRUE(panelShown("mcLevel"));
    EXPECT_EQ(game->score, expected);
    EXPECT_EQ(text("game.mcLevel.tf_level"), "LEVEL 1 COMPLETE");
    EXPECT_EQ(saved("lastlevel"), Value(2));
    EXPECT_EQ(saved("lastscore"), Value(expected));
    EXPECT_NE(savedOnDisk().find("\"lastlevel\":2"), std::string::npos);
    double levelOneScore = expected;

    // The panel covers the answer buttons, with none of its own buttons there: a press there changes nothing.
    answer(true);
    answer(false);
    EXPECT_EQ(game->score, expected);
    EXPECT_EQ(game->counter, 9);

    // The review lists the eight correct spellings, one a line, and closes again.
    player.press("game.mcLevel.btnReview");
    EXPECT_EQ(player.read("game.mcWords.y").toNumber(), -330);
    std::string list;
    for (const Value& w : game->words.asArray()->items()) list += rt::str::toUpperCase(w.toString()) + "\n";
    EXPECT_EQ(game->words.asArray()->length(), 8u);
    EXPECT_EQ(text("game.mcWords.tf_words"), list);
    player.press("game.mcWords.btnOver");
    EXPECT_EQ(player.read("game.mcWords.y").toNumber(), -3000);

    // Level 2: a faster bar, three fresh hearts, a fresh (empty) review.
    player.press("game.mcLevel.btnNext");
    EXPECT_EQ(game->level, 2);
    EXPECT_DOUBLE_EQ(game->speed, 5.7);
    EXPECT_EQ(heartsShown(), 3);
    EXPECT_FALSE(panelShown("mcLevel"));
    EXPECT_EQ(text("game.mcWords.tf_words"), "");
    EXPECT_EQ(text("game.tf_score"), rt::numberToString(expected));
    player.frames(2);
    EXPECT_EQ(text("game.banner.tf_level"), "LEVEL 2");
    untilWord();
    answerRight(expected);

    // Leaving mid-level books the score as it stands.
    player.press("game.btnOver");
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(text("tf_score"), rt::numberToString(expected));
    EXPECT_EQ(stored("g58"), Value(expected));
    booked.push_back(expected);
    EXPECT_EQ(history(), booked);
    EXPECT_EQ(total(), totalBefore + expected);
    double firstResult = expected;

    // Back again: the dialog offers the saved level and waits.
    player.press("btnAgain");
    ASSERT_EQ(root->currentLabel(), "g58");
    bind();
    player.frames(3);
    EXPECT_EQ(game->currentFrame(), SpellingFastGame::kEntryFrame);
    EXPECT_TRUE(visible("game.mcSaved"));
    player.press("game.mcSaved.btnContinue");
    EXPECT_EQ(game->level, 2);
    EXPECT_EQ(game->score, levelOneScore);
    untilWord();

    // Three run-outs fail level 2; the failed level's deductions count in the booked result.
    runOut();
    runOut();
    runOut();
    ASSERT_TRUE(panelShown("mcFail"));
    EXPECT_EQ(text("game.mcFail.tf_level"), "LEVEL 2 FAILED");
    double failed = levelOneScore - 30;
    EXPECT_EQ(game->score, failed);
    // The store still holds the start of the failed level.
    EXPECT_EQ(saved("lastlevel"), Value(2));
    EXPECT_EQ(saved("lastscore"), Value(levelOneScore));
    player.press("game.mcFail.btnOver");
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(stored("g58"), Value(std::max(firstResult, failed)));
    booked.push_back(failed);
    EXPECT_EQ(history(), booked);
    EXPECT_EQ(total(), totalBefore + firstResult + failed);
}

}  // namespace
}  // namespace lark::test
