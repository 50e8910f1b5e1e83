// Games 112 (Thanksgiving) and 111 (capital cities): a clock per question, the next button after every closed
// question, 20 points plus the seconds left for a right answer, and the lives left paid at the end. Each
// case runs for both games with their own figures.
#include <set>
#include <vector>

#include "games/trivia/QuizNextButton.h"
#include "tests/games/trivia/QuizFixture.h"

namespace lark::test {
namespace {

struct NextButtonGame {
    int game;
    double clock;         // seconds per question
    const char* opening;  // the clock text of a fresh question
    double timeout;       // points of a time-out
    int questions;
};
const NextButtonGame kNextButtonGames[] = {{112, 45, "00:45", -10, 12}, {111, 30, "00:30", -5, 15}};

class NextButtonQuiz : public QuizFixture, public ::testing::WithParamInterface<NextButtonGame> {
protected:
    const NextButtonGame& g() const { return GetParam(); }
    bool nextShown() { return quiz->btnNext() && quiz->btnNext()->visible(); }
    void pressNext() {
        ASSERT_TRUE(nextShown());
        player.press("game.btnNext");
    }
    // Answers the questions right at once up to (not including) question `level`.
    double rightUpTo(int level) {
        double gained = 0;
        while (quiz->level < level) {
            answerRight();
            gained += 20 + g().clock;
            pressNext();
        }
        return gained;
    }
    std::shared_ptr<QuizNextButton> next() { return std::dynamic_pointer_cast<QuizNextButton>(quiz->btnNext()); }
    int heartsShown() {
        int n = 0;
        for (int i = 0; i < 5; ++i) n += quiz->heart(i)->visible();
        return n;
    }
};

TEST_P(NextButtonQuiz, AGameToTheResultScreen) {
    enterQuiz(g().game);
    root->finished = rt::Value(false);
    // Question 1: the clock opens full and counts down; a right answer before the first tick.
    EXPECT_EQ(text("game.tf_level"), "1/" + std::to_string(g().questions));
    EXPECT_EQ(text("game.tf_limit"), g().opening);
    EXPECT_FALSE(nextShown());
    waitSeconds(1);
    EXPECT_EQ(text("game.tf_limit"), ThemedQuiz::convertToHHMMSS(g().clock - 1));
    rebuildQuestion();  // a fresh screen, the clock full again
    const int right = rightButton();
    answerRight(false);
    double expected = 20 + g().clock;
    EXPECT_EQ(quiz->score, expected);
    EXPECT_EQ(text("game.tf_score"), rt::numberToString(expected));
    EXPECT_FALSE(quiz->allow);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(answer(n)->alpha(), n == right ? 1 : 0.2) << n;
    EXPECT_EQ(quiz->answerMark(answer(right))->currentFrameLabel(), "correct");
    EXPECT_TRUE(quiz->tick()->isPlaying());
    EXPECT_FALSE(nextShown()) << "the question closes 200 ms later";
    player.wait(250);
    EXPECT_TRUE(nextShown());
    EXPECT_FALSE(quiz->tm->running());
    // Presses after the close change nothing.
    for (int n = 1; n <= 3; ++n) player.press(button(n));
    EXPECT_EQ(quiz->score, expected);
    pressNext();

    // Question 2, built afresh: a wrong answer, a second press on it, then the right one with 17 s left.
    EXPECT_EQ(text("game.tf_level"), "2/" + std::to_string(g().questions));
    for (int n = 1; n <= quiz->total; ++n) EXPECT_EQ(answer(n)->alpha(), 1);
    EXPECT_EQ(quiz->answerMark(answer(1))->currentFrame(), 1);
    const int wrongButton = buttons(false).front();
    ASSERT_TRUE(answerWrong());
    expected -= 5;
    EXPECT_EQ(quiz->lives, 4);
    EXPECT_EQ(quiz->answerMark(answer(wrongButton))->currentFrameLabel(), "wrong");
    EXPECT_EQ(quiz->tick()->currentFrame(), 20) << "the central mark plays from \"wrong\"";
    EXPECT_TRUE(quiz->allow);
    player.press(button(wrongButton));
    EXPECT_EQ(quiz->lives, 4) << "a dimmed button takes no press";
    waitSeconds(static_cast<int>(g().clock) - 17);
    answerRight();
    expected += 20 + 17;
    EXPECT_EQ(quiz->score, expected);
    pressNext();

    // Question 3: the clock runs out on the tick that shows 00:00.
    waitSeconds(static_cast<int>(g().clock) - 1);
    EXPECT_EQ(text("game.tf_limit"), "00:01");
    EXPECT_FALSE(nextShown());
    waitSeconds(1);
    EXPECT_EQ(text("game.tf_limit"), "00:00");
    expected += g().timeout;
    EXPECT_EQ(quiz->score, expected);
    EXPECT_EQ(quiz->lives, 3);
    EXPECT_FALSE(quiz->allow);
    EXPECT_TRUE(nextShown());
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(quiz->answerMark(answer(n))->currentFrame(), 1) << "no answer revealed";
    pressNext();

    // On to the last question; its next button finishes, and the three lives left are paid.
    expected += rightUpTo(g().questions);
    EXPECT_EQ(quiz->btnNext()->currentFrame(), QuizNextButton::kFinish);
    answerRight();
    expected += 20 + g().clock + 3 * 20;
    EXPECT_EQ(quiz->score, expected);
    player.wait(700);
    EXPECT_EQ(heartsShown(), 0) << "the bonus hearts flew to the score and left";
    pressNext();
    expectBooked(g().game, expected);
    EXPECT_TRUE(root->finished.toBoolean());
}

TEST_P(NextButtonQuiz, TwoWrongAnswersOnAThreeAnswerRowAndTheFloorAtZero) {
    enterQuiz(g().game);
    useRows({{"Question", "Right", "Wrong one", "Wrong two"}, {"Statement.", "false", "true"}});
    rebuildQuestion();
    quiz->score = 3;
    ASSERT_TRUE(answerWrong());
    EXPECT_EQ(quiz->score, 0) << "never below 0";
    EXPECT_EQ(text("game.tf_score"), "0");
    ASSERT_TRUE(answerWrong());
    EXPECT_EQ(quiz->lives, 3);
    EXPECT_FALSE(answerWrong());
    answerRight();
    EXPECT_EQ(quiz->score, 20 + g().clock);
    // A true-or-false row: two buttons, upper-cased, the third hidden; it is back on the next screen.
    pressNext();
    EXPECT_EQ(quiz->total, 2);
    EXPECT_FALSE(answer(3)->visible());
    std::set<std::string> shown{answer(1)->get("tf_word").get("text").toString(),
                                answer(2)->get("tf_word").get("text").toString()};
    EXPECT_EQ(shown, (std::set<std::string>{"TRUE", "FALSE"}));
    EXPECT_EQ(ThemedQuiz::answerText(answer(rightButton()))->text(), "FALSE");
    quiz->current = 0;
    rebuildQuestion();
    EXPECT_TRUE(answer(3)->visible());
}

TEST_P(NextButtonQuiz, TheLostHeart) {
    enterQuiz(g().game);
    auto heart = quiz->heart(4);
    const double y = heart->y();
    ASSERT_TRUE(answerWrong());
    if (g().game == 112) {
        // Game 112's heart slides 200 px up in half a second and stays visible.
        EXPECT_TRUE(heart->visible());
        player.wait(600);
        EXPECT_DOUBLE_EQ(heart->y(), y - 200);
        EXPECT_TRUE(heart->visible());
    } else {
        EXPECT_FALSE(heart->visible());
        EXPECT_EQ(heart->y(), y);
    }
    // With one life left, game 111's last heart takes its last-life look from the next screen on.
    for (int lost = 1; lost < 4; ++lost) {
        if (!answerWrong()) {
            answerRight();
            pressNext();
            ASSERT_TRUE(answerWrong());
        }
    }
    ASSERT_EQ(quiz->lives, 1);
    EXPECT_EQ(quiz->heart(0)->currentFrame(), ThemedQuiz::kHeartLife);
    if (!buttons(true).empty()) answerRight();
    pressNext();
    EXPECT_EQ(quiz->heart(0)->currentFrame(), g().game == 111 ? ThemedQuiz::kHeartLastLife : ThemedQuiz::kHeartLife);
    EXPECT_EQ(heartsShown(), 1);
    // A wrong answer that takes the last life ends the game at once.
    const double score = std::max(0.0, quiz->score - 5);
    ASSERT_TRUE(answerWrong());
    expectBooked(g().game, score);
}

TEST_P(NextButtonQuiz, ATimeOutOnTheLastQuestionPaysTheLivesFirst) {
    for (int lives : {2, 1}) {
        SCOPED_TRACE(lives);
        enterQuiz(g().game);
        root->finished = rt::Value(false);
        rightUpTo(g().questions);
        quiz->lives = lives;
        rebuildQuestion(g().questions);  // the last question's screen, with `lives` hearts
        ASSERT_EQ(quiz->btnNext()->currentFrame(), QuizNextButton::kFinish);
        const double before = quiz->score;
        waitSeconds(static_cast<int>(g().clock));
        const double expected = std::max(0.0, before + lives * 20 + g().timeout);
        if (lives == 2) {
            EXPECT_EQ(quiz->score, expected);
            EXPECT_EQ(quiz->lives, 1);
            EXPECT_TRUE(nextShown());
            pressNext();
            expectBooked(g().game, expected);
            EXPECT_TRUE(root->finished.toBoolean());
        } else {
            // The bonus of the one life comes first; the lost life then ends the game without the next button.
            expectBooked(g().game, expected);
            EXPECT_FALSE(root->finished.toBoolean());
        }
        TearDown();
    }
}

TEST_P(NextButtonQuiz, RelaxModeEndsOnTheMenu) {
    enterQuiz(g().game, true);
    EXPECT_FALSE(quiz->tf_score()->visible());
    EXPECT_FALSE(quiz->tf_limit()->visible());
    EXPECT_EQ(heartsShown(), 0);
    const double tickX = laidOut("tick").x;
    EXPECT_EQ(quiz->tick()->x(), tickX) << "the central mark stays where it is";
    waitSeconds(static_cast<int>(g().clock) + 5);
    EXPECT_EQ(quiz->limit, g().clock) << "no clock counts";
    EXPECT_FALSE(nextShown()) << "no time-out";
    ASSERT_TRUE(answerWrong());
    EXPECT_EQ(quiz->lives, 5) << "no life is lost";
    double expected = 0;
    answerRight();
    expected += 20 + g().clock;
    pressNext();
    expected += rightUpTo(g().questions);
    answerRight();
    expected += 20 + g().clock + 5 * 20;
    EXPECT_EQ(quiz->score, expected) << "right answers still score, and all five lives are paid";
    ASSERT_NE(next()->btnT(), nullptr);
    EXPECT_EQ(next()->btnT()->currentFrame(), QuizNextButton::kFaceMenu);
    pressNext();
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(progressLength(g().game), historyBefore) << "relax mode books nothing";
    EXPECT_EQ(best(g().game), 0);
}

TEST_P(NextButtonQuiz, AnswerBackgroundsFitTheirTextAndTheButtonsStack) {
    enterQuiz(g().game);
    const double pad = quiz->settings().backgroundPadding;
    useRows({{"Q", "A rather long answer that runs over two or three lines", "Short", "Another answer"}});
    rebuildQuestion();
    EXPECT_EQ(answer(1)->y(), laidOut("o1").y - 40) << "o1 stands 40 px above its laid-out place";
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        auto bc = ThemedQuiz::answerBackground(answer(n));
        const double h = ThemedQuiz::answerText(answer(n))->textHeight() + pad;
        EXPECT_NEAR(bc->height(), h, 1e-6);
        EXPECT_NEAR(bc->y(), (h - 48) * 0.5 - (h > 70 ? 2 : 0), 1e-6);
    }
    EXPECT_GT(ThemedQuiz::answerBackground(answer(rightButton()))->height(), 70) << "the long answer wraps";
    EXPECT_NEAR(answer(2)->y(), answer(1)->y() + answer(1)->height() + 30, 1e-6);
    EXPECT_NEAR(answer(3)->y(), answer(2)->y() + answer(2)->height() + 30, 1e-6);
}

TEST_P(NextButtonQuiz, DifferentRowsInAGameAndANewSelectionInTheNext) {
    enterQuiz(g().game);
    std::vector<std::set<std::string>> games(2);
    for (auto& asked : games) {
        for (int q = 0; q < g().questions; ++q) {
            EXPECT_TRUE(asked.insert(quiz->tf_text()->text()).second) << "no row twice in a game";
            answerRight();
            pressNext();
        }
        ASSERT_EQ(root->currentLabel(), "over");
        // Playing again starts the quiz afresh, with a new shuffle.
        player.press("btnAgain");
        player.frames(1);
        quiz = root->child<ThemedQuiz>("game");
        ASSERT_NE(quiz, nullptr);
        player.wait(quiz->settings().barSeconds * 1000 + 100);
    }
    EXPECT_NE(games[0], games[1]);
}

TEST_P(NextButtonQuiz, EveryScreenHandsItsScoreFieldToARunningChallenge) {
    bootToMenu();
    root->challenge = true;
    root->targetScore = 1e9;
    root->playFromSaved(rt::Value(g().game));
    player.frames(1);
    quiz = root->child<ThemedQuiz>("game");
    player.wait(1600);
    EXPECT_EQ(root->challScore.as<rt::TextField>(), quiz->tf_score());
    answerRight();
    pressNext();
    EXPECT_EQ(root->challScore.as<rt::TextField>(), quiz->tf_score()) << "the new screen's field";
    EXPECT_TRUE(root->challTimer.isUndefined()) << "no challenge watch is started for this game";
}

INSTANTIATE_TEST_SUITE_P(Games, NextButtonQuiz, ::testing::ValuesIn(kNextButtonGames),
                         [](const auto& info) { return "Game" + std::to_string(info.param.game); });

}  // namespace
}  // namespace lark::test
