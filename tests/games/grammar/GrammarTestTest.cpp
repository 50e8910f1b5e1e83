// Game 37, the grammar test, on the real document: ten questions to the result screen with the booked best,
// history and total; taps during the fade; a question whose countdown ran out; the third wrong answer; the exit;
// relax mode; each question's fresh buttons, marks and countdown; the side of the right sentence and the
// placement of the option texts.
#include "games/grammar/GrammarBanks.h"
#include "games/grammar/GrammarTestGame.h"
#include "tests/games/grammar/GrammarFixture.h"

namespace lark::test {
namespace {

// Holds the entered game 37 in `game`, which every helper reads, so each test calls enterGame
// before anything else.
class GrammarTest : public GrammarFixture {
protected:
    // Enters game 37 like the fixture's enter but waits for the question frame instead of the play
    // frame. It is void, as the ASSERT macros require, so it stores the game rather than returning
    // it.
    void enterGame(bool relax = false, std::uint64_t seed = 0) {
        bootToMenu();
        if (root->sopic) root->sopic->data()->set("autoSubmit", rt::Value(2));
        // Seeding before the game starts makes its question order and sides repeat from run to
        // run, which the exact scores below rely on.
        if (seed) rt::Math::seedRandom(seed);
        if (relax) root->relax = 1;
        root->playFromSaved(rt::Value(37));
        player.frames(1);
        game = root->child<GrammarTestGame>("game");
        ASSERT_NE(game, nullptr);
        // Allows up to 60 frames for the game to reach its first question.
        for (int i = 0; i < 60 && game->currentFrame() != GrammarTestGame::kQuestion; ++i) player.frames(1);
        ASSERT_EQ(game->currentFrame(), GrammarTestGame::kQuestion);
    }
    // Option 1 carries "correct" equal to 1 only when it holds the right sentence; otherwise
    // option 2 does. Since the sides are 1 and 2, 3 - side always names the other one.
    int rightSide() { return game->option(1)->get("correct") == rt::Value(1) ? 1 : 2; }
    // 550 ms covers the fade-in, during which the options refuse taps.
    void faded() { player.wait(550); }
    void answer(bool right) { tap(game->option(right ? rightSide() : 3 - rightSide())); }
    std::shared_ptr<GrammarTestGame> game;
};

// Nine answers given at once earn 60 each, and question 3, answered after 25 seconds, earns 35: 9
// * 60 + 35 = 575.
TEST_F(GrammarTest, TenRightAnswersEarnTheSecondsLeftAndAreBooked) {
    enterGame(false, 2);
    const double before = total();
    double expectedScore = 0;
    for (int q = 1; q <= 10; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(text("game.tf_level"), std::to_string(q) + "/10");
        // The two sentences of the question: its correct form on the right side, the wrong one on the other.
        const rt::Value entry = game->a_words[static_cast<int>(game->current)];
        EXPECT_EQ(GrammarTestGame::wordOf(game->option(rightSide()))->text(), entry[1].toString());
        EXPECT_EQ(GrammarTestGame::wordOf(game->option(3 - rightSide()))->text(), entry[0].toString());
        EXPECT_EQ(game->mcTimer()->currentFrame(), 1);
        EXPECT_FALSE(game->mark(1)->visible());
        faded();
        if (q == 3) player.wait(25000);  // 25 ticks: 35 left
        // Read before the tap, because a right answer adds the seconds left at that moment.
        const double left = game->limit;
        answer(true);
        expectedScore += left;
        EXPECT_EQ(game->score, expectedScore);
        EXPECT_EQ(game->mcTimer()->currentFrame(), GrammarTestGame::kTimerRight);
        EXPECT_TRUE(game->mark(1)->visible());
        EXPECT_EQ(game->mark(rightSide())->currentFrame(), GrammarTestGame::kMarkRight);
        EXPECT_EQ(game->mark(3 - rightSide())->currentFrame(), GrammarTestGame::kMarkWrong);
        EXPECT_FALSE(game->tm->running()) << "the countdown stops at the answer";
        ASSERT_TRUE(game->btnNext()->visible());
        tap(game->btnNext());
    }
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(expectedScore, 9 * 60 + 35);
    EXPECT_EQ(best(37), expectedScore);
    EXPECT_EQ(lastBooked(37), expectedScore);
    EXPECT_EQ(total(), before + expectedScore);
}

TEST_F(GrammarTest, OptionsTakeNoTapWhileFadingInNorAfterTheAnswer) {
    enterGame(false, 3);
    answer(true);  // still fading in
    EXPECT_EQ(game->score, 0);
    // The refused tap leaves the question open, so `allow` stays true.
    EXPECT_TRUE(game->allow);
    faded();
    answer(true);
    const double after = game->score;
    EXPECT_EQ(after, 60);
    // Once answered, neither option counts again: the score and all three lives stay as they were.
    answer(false);
    answer(true);
    EXPECT_EQ(game->score, after);
    EXPECT_EQ(game->lives, 3);
}

TEST_F(GrammarTest, ACountdownRunOutLeavesTheQuestionOpenForNoPoints) {
    enterGame(false, 4);
    // 61 seconds outlasts the 60-second countdown, which stops at 0 instead of going negative.
    player.wait(61000);
    EXPECT_EQ(game->limit, 0);
    EXPECT_EQ(text("game.mcTimer.tf_time"), "0");
    EXPECT_FALSE(game->tm->running());
    EXPECT_EQ(root->currentLabel(), "g37") << "the game never moves on by itself";
    EXPECT_TRUE(game->allow);
    // A late right answer still opens the next button but scores nothing.
    answer(true);
    EXPECT_EQ(game->score, 0);
    EXPECT_TRUE(game->btnNext()->visible());
}

// Score trace: 60 for the first answer, then 45 and 30 after two wrong answers, and 15 when the
// third wrong answer ends the game.
TEST_F(GrammarTest, WrongAnswersCostFifteenAndAHeartAndTheThirdEndsTheGame) {
    enterGame(false, 5);
    faded();
    answer(true);
    tap(game->btnNext());
    faded();
    answer(false);
    EXPECT_EQ(game->score, 45);
    EXPECT_EQ(game->lives, 2);
    EXPECT_FALSE(game->heart(3)->visible());
    EXPECT_EQ(game->mcTimer()->currentFrame(), GrammarTestGame::kTimerWrong);
    tap(game->btnNext());
    // A lost heart stays hidden on the next question.
    EXPECT_TRUE(game->heart(2)->visible());
    EXPECT_FALSE(game->heart(3)->visible());
    faded();
    answer(false);
    answer(false);  // answered: ignored
    EXPECT_EQ(game->score, 30);
    EXPECT_FALSE(game->heart(2)->visible());
    tap(game->btnNext());
    faded();
    const double before = total();
    answer(false);  // the third: the result at once, no marks
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(root->score, 15);
    EXPECT_EQ(lastBooked(37), 15);
    EXPECT_EQ(total(), before + 15);
}

TEST_F(GrammarTest, AWrongAnswerAtTenLeavesNothingBelowZero) {
    enterGame(false, 6);
    // Set directly so that a wrong answer's 15-point cost would take the score below zero.
    game->score = 10;
    faded();
    answer(false);
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(text("game.tf_score"), "0");
}

TEST_F(GrammarTest, TheExitBooksTheScoreReached) {
    enterGame(false, 7);
    faded();
    answer(true);
    tap(game->btnNext());
    // Two seconds on the next question add nothing; only the first answer's 60 is booked.
    player.wait(2000);
    tap(game->btnExit());
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(lastBooked(37), 60);
    EXPECT_FALSE(game->tm->running());
}

TEST_F(GrammarTest, RelaxModeKeepsTheClockStillTheLivesAndTheHeartsOutOfSight) {
    enterGame(true, 8);
    EXPECT_FALSE(game->mcTimer()->visible());
    EXPECT_FALSE(game->tf_score()->visible());
    // In relax mode the hearts are moved to a parked height, not hidden.
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(game->heart(n)->y(), GrammarTestGame::kHeartsParkedY);
    const std::size_t booked = bookings(37);
    for (int q = 1; q <= 10; ++q) {
        SCOPED_TRACE(q);
        faded();
        player.wait(5000);
        EXPECT_EQ(game->limit, 60) << "the countdown never changes";
        // Odd questions get wrong answers and even ones right: the first wrong answer finds 0 and
        // stays at 0, then +60 and -15 alternate, giving 60, 45, 105, 90 and so on up to 240.
        answer(q % 2 == 0);
        EXPECT_EQ(game->lives, 3);
        tap(game->btnNext());
    }
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(bookings(37), booked);
    EXPECT_EQ(root->score, 240);  // 60 a right answer, 15 off a wrong one: counted, but not booked in relax mode
}

TEST_F(GrammarTest, EveryQuestionStartsFromTheAuthoredButtonsMarksAndCountdown) {
    enterGame(false, 9);
    for (int q = 1; q <= 4; ++q) {
        SCOPED_TRACE(q);
        // Each question resets the countdown clip to frame 1 and its text to 60.
        EXPECT_EQ(game->mcTimer()->currentFrame(), 1);
        EXPECT_EQ(text("game.mcTimer.tf_time"), "60");
        for (int n = 1; n <= 2; ++n) {
            auto tf = GrammarTestGame::wordOf(game->option(n));
            // The authored top (40) moved once by the offset of its own text.
            EXPECT_DOUBLE_EQ(tf->y(), 40 + GrammarTestGame::textOffset(tf->textHeight()));
            // The option font size is set again for every question.
            EXPECT_EQ(tf->getTextFormat().size.value_or(0), GrammarTestGame::kOptionTextSize);
        }
        faded();
        answer(q % 2 == 1);
        tap(game->btnNext());
    }
    // No question comes twice in a game.
    EXPECT_EQ(game->current, 4);
}

// Draws below 0.5 put the right sentence on side 1, and draws from 0.5 upward put it on side 2.
TEST(GrammarTestRules, TheRightSentenceLandsOnEitherSideForEveryDraw) {
    struct Case {
        double draw;
        int side;
    };
    for (Case c : {Case{0, 1}, Case{0.25, 1}, Case{0.4999, 1}, Case{0.5, 2}, Case{0.9999, 2}})
        EXPECT_EQ(GrammarTestGame::correctSide(c.draw), c.side) << c.draw;
}

// Offsets step down as text grows: heights below 30 get 22, below 70 get 12, below 90 get 0, and
// 90 or more get -12. For example, a height of 45 places the text at 40 + 12 = 52.
TEST(GrammarTestRules, OptionTextsMoveByTheHeightOfTheirText) {
    struct Case {
        double height, offset;
    };
    for (Case c : {Case{0, 22}, Case{29.9, 22}, Case{30, 12}, Case{69.9, 12}, Case{70, 0}, Case{89.9, 0}, Case{90, -12},
                   Case{200, -12}})
        EXPECT_EQ(GrammarTestGame::textOffset(c.height), c.offset) << c.height;
}

}  // namespace
}  // namespace lark::test
