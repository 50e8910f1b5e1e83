// Leaving a quiz by any road stops its clock and its answer timer and drops its tweens: nothing of a left quiz
// moves on to a next question or acts on the root. Also the shuffle (a permutation of the bank), and a right
// answer given in the clock's last moment, which the clock no longer punishes.
#include <map>
#include <string>

#include "games/trivia/QuizBank.h"
#include "shared/tween/TweenEngine.h"
#include "tests/games/trivia/QuizFixture.h"

namespace lark::test {
namespace {

const int kAllQuizzes[] = {112, 111, 101, 96, 92, 76, 64, 45};

class QuizLeaving : public QuizFixture {
protected:
    // Nothing of the left quiz runs, and the root stays where it went for a long while.
    void expectStillGone(const std::string& label) {
        EXPECT_TRUE(quiz->hasLeft());
        EXPECT_FALSE(quiz->tm && quiz->tm->running());
        EXPECT_FALSE(quiz->answerTimer() && quiz->answerTimer()->running());
        player.wait(100000);
        EXPECT_EQ(root->currentLabel(), label);
    }
    bool tweening(const rt::DisplayObjectPtr& o) { return TweenEngine::isTweening(rt::Value(o)); }
};

TEST_F(QuizLeaving, TheExitDuringThePauseAfterARightAnswer) {
    for (int game : kAllQuizzes) {
        SCOPED_TRACE(game);
        enterQuiz(game);
        answerRight(false);
        const double score = quiz->score;
        player.press("game.btnExit");
        expectBooked(game, score);
        expectStillGone("over");
        expectBooked(game, score);  // booked once, never again
        TearDown();
    }
}

TEST_F(QuizLeaving, TheRootGoingElsewhereWhileAQuestionIsOpen) {
    for (int game : kAllQuizzes) {
        SCOPED_TRACE(game);
        enterQuiz(game);
        root->gotoAndStop(rt::Value("menu"));
        expectStillGone("menu");
        TearDown();
    }
}

TEST_F(QuizLeaving, TheLoadingBarOfALeftQuizStartsNothing) {
    enterQuiz(112, false, false);
    auto bar = quiz->scaler();
    ASSERT_TRUE(tweening(bar));
    root->gotoAndStop(rt::Value("menu"));
    EXPECT_FALSE(tweening(bar));
    player.wait(3000);
    EXPECT_EQ(quiz->currentFrame(), ThemedQuiz::kSetUp);
    EXPECT_EQ(root->currentLabel(), "menu");
}

TEST_F(QuizLeaving, FlyingHeartsAndMeaningsStopWithTheGame) {
    // Game 112's bonus hearts on their way to the score.
    enterQuiz(112);
    quiz->level = quiz->maxLevels - 1;
    quiz->gotoAndStop(rt::Value("next"));
    answerRight();
    auto heart = quiz->heart(0);
    ASSERT_TRUE(tweening(heart));
    const double score = quiz->score;
    player.press("game.btnExit");
    EXPECT_FALSE(tweening(heart));
    expectBooked(112, score);
    TearDown();
    // Game 45's wrongly tapped meaning on its way off the screen.
    enterQuiz(45);
    auto flying = answer(buttons(false).front());
    ASSERT_TRUE(answerWrong());
    ASSERT_TRUE(tweening(flying));
    player.press("game.btnExit");
    EXPECT_FALSE(tweening(flying));
    expectStillGone("over");
}

TEST_F(QuizLeaving, TheBankIsShuffledIntoAPermutation) {
    for (int game : kAllQuizzes) {
        SCOPED_TRACE(game);
        enterQuiz(game, false, false);
        auto shuffled = quiz->a_words.asArray();
        ASSERT_TRUE(shuffled);
        EXPECT_EQ(quiz->a_words.asArray(), quiz->a1.asArray()) << "a_words is the shuffled a1 itself";
        std::map<std::string, int> bank, shown;
        for (const auto& row : QuizBank::rows(quiz->settings().bankFile)) ++bank[row[0] + "|" + row[1]];
        for (const rt::Value& row : shuffled->items()) ++shown[row[0].toString() + "|" + row[1].toString()];
        EXPECT_EQ(shown, bank);
        EXPECT_NE(shuffled->at(0)[0].toString() + shuffled->at(1)[0].toString(),
                  QuizBank::rows(quiz->settings().bankFile)[0][0] + QuizBank::rows(quiz->settings().bankFile)[1][0]);
        TearDown();
    }
}

TEST_F(QuizLeaving, ARightAnswerInTheClocksLastMomentIsNotTimedOut) {
    for (int game : {112, 111, 45}) {
        SCOPED_TRACE(game);
        enterQuiz(game);
        const double clock = quiz->settings().clockSeconds;
        // A fresh screen whose clock starts now; for games 112 and 111 the last question, where the lives are
        // paid (once).
        rebuildQuestion(game == 45 ? 1 : quiz->maxLevels);
        waitSeconds(static_cast<int>(clock) - 1);
        player.wait(900);  // the last tick is 100 ms away
        const double before = quiz->score;
        answerRight();
        EXPECT_EQ(quiz->lives, 5) << "no life taken after a right answer";
        const double lives = game == 45 ? 0 : 5 * 20;
        EXPECT_EQ(quiz->score, before + quiz->settings().rightPoints + 1 + lives)
            << "the second left before the tick, and the lives paid once";
        TearDown();
    }
}

TEST_F(QuizLeaving, AnEmptyBankOrABrokenRowBreaksNothing) {
    for (int game : {112, 96, 45}) {
        SCOPED_TRACE(game);
        enterQuiz(game);
        useRows({});
        rebuildQuestion();
        EXPECT_EQ(quiz->tf_text()->text(), "");
        EXPECT_LE(buttons(true).size(), 1u);
        useRows({{"Only a question"}, {"Too many", "A", "B", "C", "D", "E"}});
        rebuildQuestion();
        EXPECT_EQ(quiz->tf_text()->text(), "ONLY A QUESTION");
        quiz->current = 1;
        rebuildQuestion();
        EXPECT_LE(quiz->total, 3);
        EXPECT_LE(buttons(true).size(), 1u);
        // The clock still runs the game on.
        waitSeconds(static_cast<int>(quiz->settings().clockSeconds) + 1);
        EXPECT_NE(root->currentLabel(), "");
        TearDown();
    }
}

}  // namespace
}  // namespace lark::test
