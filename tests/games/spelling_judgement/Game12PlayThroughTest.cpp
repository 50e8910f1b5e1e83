// Whole games of game 12 played through the pointer: from the menu entry and the help screen to the result
// screen, which books the score into the main store (best score, history, overall total) unless relax mode
// is on.
#include "runtime/value/Array.h"
#include "tests/games/spelling_judgement/Game12Fixture.h"

namespace lark::test {
namespace {

class Game12Road : public Game12Fixture {
protected:
    // The menu's second page holds game 12; its help screen starts it.
    void startFromMenu(bool relax) {
        bootToMenu();
        player.press("modes.btnNext");
        player.press("modes.btn12");
        ASSERT_EQ(root->currentLabel(), "howto");
        if (relax) {
            player.press("btnRelax");
            ASSERT_TRUE(root->getRelax());
        }
        player.press("btnStart");
        ASSERT_EQ(root->currentLabel(), "g12");
        bind();
    }
    // Lets the round clock run out with nothing ticked: every misspelling shown is judged right.
    double timeRunsOut() {
        untilPlay();
        int misspelt = 0;
        for (int n = 1; n <= 4; ++n) misspelt += showsCorrect(n) ? 0 : 1;
        player.wait(45000);
        untilRoundOver();
        return 25.0 * misspelt + (misspelt == 4 ? 1 : 0);
    }
    double progressLast(int game) {
        auto a = stored("progress" + std::to_string(game)).asArray();
        return a && a->length() > 0 ? a->at(a->length() - 1).toNumber() : -1;
    }
    std::size_t progressLength(int game) {
        auto a = stored("progress" + std::to_string(game)).asArray();
        return a ? a->length() : 0;
    }
};

TEST_F(Game12Road, TenRoundsFromTheMenuToTheBookedResult) {
    startFromMenu(false);
    const double totalBefore = stored("total").toNumber();

    double expected = 0;
    int lives = 5;
    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(text("g12.tf_round"), std::to_string(round) + "/10");
        EXPECT_EQ(text("g12.tf_score"), rt::numberToString(expected));
        switch (round) {
        case 2:  // a wrong judgement costs a life and the time bonus
            playRound({true, true, false, true});
            expected += 75;
            --lives;
            break;
        case 3:  // twenty seconds spent: 25 seconds of bonus
            untilPlay();
            player.wait(20010);
            EXPECT_EQ(text("g12.tf_limit"), "25");
            answerAll(kAllRight);
            pressCheck();
            untilRoundOver();
            expected += 100 + 25;
            break;
        case 4: {
            const double points = timeRunsOut();
            expected += points;
            if (points < 100) --lives;
            break;
        }
        case 6:
            playRound({false, false, false, false});
            --lives;
            break;
        default:
            playRound(kAllRight);
            expected += 145;
        }
        EXPECT_EQ(root->score, expected);
        EXPECT_EQ(root->lives.toNumber(), lives);
        if (round < 10) {
            EXPECT_EQ(label(), "NEXT");
            pressCheck();
        }
    }
    EXPECT_EQ(label(), "SUBMIT SCORE");
    player.wait(150.0 * lives + 50);
    expected += 250.0 * lives;
    EXPECT_EQ(root->score, expected);
    EXPECT_EQ(root->lives.toNumber(), 0);
    pressCheck();

    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(text("tf_score"), rt::numberToString(expected));
    EXPECT_EQ(stored("g12").toNumber(), expected);
    EXPECT_EQ(progressLast(12), expected);
    EXPECT_EQ(stored("total").toNumber(), totalBefore + expected);
    // The booked result stays as it is: nothing of the game ticks on.
    player.wait(3000);
    EXPECT_EQ(root->score, expected);
    EXPECT_EQ(stored("g12").toNumber(), expected);
}

TEST_F(Game12Road, RelaxModePlaysTenRoundsWithoutClockOrLivesAndBooksNothing) {
    startFromMenu(true);
    EXPECT_FALSE(visible("g12.tf_limit"));
    EXPECT_FALSE(visible("g12.mcLives"));
    const double bestBefore = stored("g12").toNumber();
    const std::size_t historyBefore = progressLength(12);
    const double totalBefore = stored("total").toNumber();

    double expected = 0;
    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE(round);
        untilPlay();
        // No clock: a minute passes and nothing is judged.
        if (round == 1) {
            player.wait(60000);
            EXPECT_EQ(label(), "CHECK");
            EXPECT_EQ(game->limit, 0);
        }
        if (round % 3 == 0) {
            answerAll({true, false, false, true});
            expected += 50;
        } else {
            answerAll(kAllRight);
            expected += 101;  // the single bonus tick of a round without mistakes
        }
        pressCheck();
        untilRoundOver();
        EXPECT_EQ(root->score, expected);
        EXPECT_EQ(root->lives.toNumber(), 5);
        if (round < 10) pressCheck();
    }
    EXPECT_EQ(label(), "END GAME");
    EXPECT_EQ(infoFrame(), SpellingCheckGame::kInfoLastRound);
    player.wait(1000);
    EXPECT_EQ(root->score, expected);
    EXPECT_EQ(root->lives.toNumber(), 5);
    pressCheck();

    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(root->round.toNumber(), 11);
    EXPECT_EQ(text("tf_score"), rt::numberToString(expected));
    EXPECT_EQ(stored("g12").toNumber(), bestBefore);
    EXPECT_EQ(progressLength(12), historyBefore);
    EXPECT_EQ(stored("total").toNumber(), totalBefore);
}

TEST_F(Game12Road, AGameLostInRoundFiveBooksItsScoreAndPlaysAgainFromTheStart) {
    startFromMenu(false);
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(round);
        playRound({true, true, true, false});
        if (round < 5) pressCheck();
    }
    EXPECT_EQ(label(), "SUBMIT SCORE");
    EXPECT_EQ(infoFrame(), SpellingCheckGame::kInfoOutOfLives);
    pressCheck();
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(root->round.toNumber(), 5);
    EXPECT_EQ(stored("g12").toNumber(), 5 * 75);
    EXPECT_EQ(progressLast(12), 5 * 75);

    // Playing again (the result screen's "again", called directly: automatic submission has opened the
    // leaderboard panel over the screen) starts a new game: round 1, five lives, no score; a lower result
    // keeps the best.
    root->again(nullptr);
    ASSERT_EQ(root->currentLabel(), "g12");
    bind();
    EXPECT_EQ(text("g12.tf_round"), "1/10");
    EXPECT_EQ(text("g12.tf_score"), "0");
    EXPECT_EQ(heartsShown(), 5);
    playRound({false, false, false, false});
    player.press("g12.btnExit");
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(stored("g12").toNumber(), 5 * 75);
    EXPECT_EQ(progressLast(12), 0);
}

}  // namespace
}  // namespace lark::test
