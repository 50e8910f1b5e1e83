// Game 45, the idioms quiz: seven idioms with three meanings each (its own and those of the next two rows),
// a 90-second clock per idiom, the seconds left for a right answer, and wrongly tapped meanings flying off.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "games/trivia/QuizBank.h"
#include "runtime/value/Strings.h"
#include "runtime/value/Trace.h"
#include "tests/games/trivia/QuizFixture.h"

namespace lark::test {
namespace {

// Game 45 cases, plus a helper that gathers the texts of the three answer buttons into a set; a
// set of size 3 shows that no two buttons carry the same meaning, because equal texts collapse
// into one entry.
class IdiomsQuiz : public QuizFixture {
protected:
    std::set<std::string> meaningsShown() const {
        std::set<std::string> out;
        for (int n = 1; n <= 3; ++n) out.insert(ThemedQuiz::answerText(answer(n))->text());
        return out;
    }
};

TEST_F(IdiomsQuiz, SevenQuickAnswersMakeTheHighestScore) {
    enterQuiz(45);
    // A marker value, so the final check can tell whether the game wrote root->finished at all.
    root->finished = rt::Value("untouched");
    for (int q = 1; q <= 7; ++q) {
        SCOPED_TRACE(q);
        ASSERT_EQ(quiz->level, q);
        EXPECT_EQ(text("game.tf_level"), std::to_string(q) + "/7");
        EXPECT_EQ(text("game.tf_limit"), "90");
        // Each question takes rows current to current+2. Question 1 starts at row 0 and question 3
        // at row 6.
        EXPECT_EQ(quiz->current, 3 * (q - 1)) << "three rows a question";
        EXPECT_EQ(meaningsShown().size(), 3u);
        // answerRight waits out the answer pause, so the next screen is up before the next pass
        // checks the level.
        answerRight();
    }
    // 630 = 7 × 90: each answer comes before the first clock tick, so every one earns the full 90
    // seconds.
    expectBooked(45, 630);
    EXPECT_EQ(root->finished.toString(), "untouched") << "game 45 never sets it";
}

TEST_F(IdiomsQuiz, WrongMeaningsFlyOffAndCostALifeEach) {
    enterQuiz(45);
    EXPECT_EQ(answer(1)->y(), laidOut("o1").y - 80) << "o1 stands 80 px above its laid-out place";
    // The buttons stack with a 55 px gap below each one, measured from the bottom of the button
    // above, so they move with its height.
    EXPECT_NEAR(answer(2)->y(), answer(1)->y() + answer(1)->height() + 55, 1e-6);
    EXPECT_NEAR(answer(3)->y(), answer(2)->y() + answer(2)->height() + 55, 1e-6);
    // A score smaller than the penalty, so the wrong tap has to pin the score at 0 instead of
    // making it negative.
    quiz->score = 9;
    // buttons(false) counts only visible, enabled wrong buttons at full alpha. Both wrong meanings
    // can still be pressed here.
    auto wrongs = buttons(false);
    ASSERT_EQ(wrongs.size(), 2u);
    player.press(button(wrongs[0]));
    EXPECT_EQ(quiz->score, 0) << "never below 0";
    EXPECT_EQ(quiz->lives, 4);
    // Heart 4 is the fifth heart; it hides as lives drop from 5 to 4.
    EXPECT_FALSE(quiz->heart(4)->visible());
    EXPECT_EQ(quiz->tick()->currentFrame(), 1) << "a wrong tap plays no mark";
    EXPECT_EQ(answer(wrongs[0])->alpha(), 1) << "the flying button keeps its alpha";
    // A second tap on the flying button costs nothing more: one mistake, one life.
    player.press(button(wrongs[0]));
    EXPECT_EQ(quiz->lives, 4);
    player.press(button(wrongs[1]));
    EXPECT_EQ(quiz->lives, 3);
    // 300 ms lets both fly-off moves reach their end positions.
    player.wait(300);
    EXPECT_EQ(answer(wrongs[0])->x(), ThemedQuiz::kFlyRightX) << "the first flies right";
    EXPECT_EQ(answer(wrongs[1])->x(), ThemedQuiz::kFlyLeftX) << "the second flies left";
    waitSeconds(4);
    answerRight();
    // The score is 0 after the floor, and the second wrong tap keeps it at 0. Four seconds go by,
    // so the right answer adds 90 - 4 = 86.
    EXPECT_EQ(quiz->score, 86) << "the remaining button still earns the seconds left";
}

TEST_F(IdiomsQuiz, TheClockAtZeroCostsALifeAndKeepsTheQuestionOpen) {
    enterQuiz(45);
    waitSeconds(90);
    EXPECT_EQ(text("game.tf_limit"), "0");
    // Running out of time costs one life, 5 to 4.
    EXPECT_EQ(quiz->lives, 4);
    EXPECT_FALSE(quiz->tm->running()) << "the clock stops at 0";
    // Five more seconds on a stopped clock take no further life and leave the question at level 1.
    waitSeconds(5);
    EXPECT_EQ(quiz->lives, 4);
    EXPECT_EQ(quiz->level, 1);
    ASSERT_TRUE(answerWrong());
    EXPECT_EQ(quiz->lives, 3) << "wrong taps still cost a life";
    answerRight();
    // With 0 seconds left the right answer adds 0. The wrong tap before it already pinned the
    // score at 0.
    EXPECT_EQ(quiz->score, 0) << "a right answer now earns nothing and moves on";
    EXPECT_EQ(quiz->level, 2);
    EXPECT_EQ(text("game.tf_limit"), "90");
    EXPECT_TRUE(quiz->tm->running());
}

// Lives go 5 → 4 → 3 (two wrongs on question 2) → 2 → 1. The heart check comes just before and
// just after the life that leaves one.
TEST_F(IdiomsQuiz, TheLastLife) {
    enterQuiz(45);
    answerRight();
    const double score = quiz->score;
    ASSERT_TRUE(answerWrong());
    ASSERT_TRUE(answerWrong());
    answerRight();
    ASSERT_TRUE(answerWrong());
    ASSERT_EQ(quiz->lives, 2);
    EXPECT_EQ(quiz->heart(0)->currentFrame(), ThemedQuiz::kHeartLife);
    ASSERT_TRUE(answerWrong());
    EXPECT_EQ(quiz->heart(0)->currentFrame(), ThemedQuiz::kHeartLastLife) << "at once";
    answerRight();
    EXPECT_EQ(quiz->heart(0)->currentFrame(), ThemedQuiz::kHeartLastLife) << "and on the next screen";
    const double before = quiz->score;
    // The second right answer added more than the wrong taps took away.
    ASSERT_GT(before, score);
    // The clock takes the last life: the game ends on the result screen with the score so far.
    waitSeconds(90);
    // The booked score equals the score before the time-out, so the lost last life adds or removes
    // nothing.
    expectBooked(45, before);
}

TEST_F(IdiomsQuiz, RelaxMode) {
    enterQuiz(45, true);
    EXPECT_FALSE(quiz->tick()->visible());
    EXPECT_FALSE(quiz->tf_score()->visible());
    for (int q = 1; q <= 7; ++q) {
        if (q == 1) {
            // 20 points, so the 10-point penalty leaves a visible 10 instead of hitting the floor.
            quiz->score = 20;
            ASSERT_TRUE(answerWrong());
            EXPECT_EQ(quiz->score, 10) << "a wrong tap still costs 10";
            EXPECT_EQ(quiz->lives, 5) << "but no life";
            // Thirty seconds pass, yet the next right answer still adds the full 90, so no clock
            // counts down in relax mode.
            waitSeconds(30);
        }
        answerRight();
    }
    ASSERT_EQ(root->currentLabel(), "over");
    // 10 left after the wrong tap, plus 7 × 90 = 630, gives 640.
    EXPECT_EQ(root->score, 10 + 7 * 90) << "every right answer adds 90";
    // The history length is unchanged, so relax mode books no progress.
    EXPECT_EQ(progressLength(45), historyBefore);
}

TEST_F(IdiomsQuiz, ADoubledRowNeverShowsTwoButtonsWithTheSameMeaning) {
    enterQuiz(45);
    // The doubled row as the idiom's own and the first wrong meaning, then as both wrong meanings.
    useRows({{"Twin: ", "The same meaning. "}, {"Twin: ", "The same meaning."}, {"Two: ", "Meaning two."},
             {"Three: ", "Meaning three."}, {"Four: ", "Meaning four."}, {"Five: ", "Meaning five."},
             {"Six: ", "Meaning six."}, {"Seven: ", "Meaning seven."}});
    rebuildQuestion();
    // The right answer is the first row's meaning in upper case, with its trailing space kept.
    EXPECT_EQ(quiz->rightAnswer(), "THE SAME MEANING. ");
    // The twin's meaning matches the right one except for a trailing space, so it is passed over.
    // Rows 3 and 2 supply the wrong meanings.
    EXPECT_EQ(quiz->wrongAnswers(), (std::vector<std::string>{"MEANING THREE.", "MEANING TWO."}));
    EXPECT_EQ(meaningsShown().size(), 3u);
    answerRight();
    EXPECT_EQ(quiz->current, 3) << "a question still uses up three rows";
    useRows({{"One: ", "Meaning one."}, {"Twin: ", "The same meaning."}, {"Twin: ", "The same meaning."},
             {"Three: ", "Meaning three."}, {"Four: ", "Meaning four."}});
    // Back to row 0, so the second table is read from its start.
    quiz->current = 0;
    rebuildQuestion();
    // One twin stays as a wrong meaning. The other is replaced by the next row's meaning.
    EXPECT_EQ(quiz->wrongAnswers(), (std::vector<std::string>{"THE SAME MEANING.", "MEANING THREE."}));
    EXPECT_EQ(meaningsShown().size(), 3u);
    // Only the button whose meaning belongs to the idiom is right.
    EXPECT_EQ(buttons(true).size(), 1u);
}

TEST_F(IdiomsQuiz, ThePauseAfterARightAnswerAndTheMuteButton) {
    std::vector<std::string> lines;
    // Collects every trace line written while the quiz loads. The sink is cleared right after,
    // because the lambda holds a reference to this local vector.
    rt::setTraceSink([&lines](const std::string& l) { lines.push_back(l); });
    enterQuiz(45, false, false);
    rt::setTraceSink(nullptr);
    // The set-up notes the longest meaning of the bank.
    std::string longest;
    for (const auto& row : QuizBank::rows("banks/idioms.json"))
        if (rt::str::length(row[1]) > rt::str::length(longest)) longest = row[1];
    EXPECT_NE(std::find(lines.begin(), lines.end(), "chosen:" + longest), lines.end());
    auto mute = root->getChildByName("btnMute");
    ASSERT_NE(mute, nullptr);
    EXPECT_FALSE(mute->visible()) << "hidden during the intro";
    player.wait(900);
    EXPECT_TRUE(mute->visible()) << "shown on every question screen";
    // No settle, so the presses below fall inside the answer pause. While it lasts they must
    // change neither score nor lives.
    answerRight(false);
    EXPECT_EQ(quiz->tick()->currentFrame(), 2);
    const double score = quiz->score;
    for (int n = 1; n <= 3; ++n) player.press(button(n));
    EXPECT_EQ(quiz->score, score);
    EXPECT_EQ(quiz->lives, 5);
}

TEST_F(IdiomsQuiz, AReachedChallengeHaltsTheGame) {
    bootToMenu();
    historyBefore = progressLength(45);
    root->startChallenge(rt::Value(45), rt::Value(50), rt::Value(9045), rt::Value(7));
    player.frames(1);
    quiz = root->child<ThemedQuiz>("game");
    ASSERT_NE(quiz, nullptr);
    player.wait(2100);  // the watch starts two seconds after the frame
    ASSERT_EQ(root->challScore.as<rt::TextField>(), quiz->tf_score());
    const int n = rightButton();
    player.press(button(n));  // 90 points: past the target
    // The clock and the answer pause are kept here so they can still be checked after the game has
    // left.
    auto clock = quiz->tm;
    auto pause = quiz->answerTimer();
    player.wait(300);
    EXPECT_EQ(root->currentLabel(), "menu") << "halted through removeListeners, booked, back to the menu";
    auto done = root->completeChallenges.asArray();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->length(), 1u);
    EXPECT_EQ(done->at(0).toNumber(), 9045) << "the challenge is booked as finished";
    EXPECT_FALSE(clock->running());
    EXPECT_FALSE(pause->running());
    EXPECT_TRUE(quiz->hasLeft());
    // Two more seconds show that no timer of the left game still drives the screen or the history.
    player.wait(2000);
    EXPECT_EQ(root->currentLabel(), "menu") << "nothing of the left game moves on";
    EXPECT_EQ(progressLength(45), historyBefore);
}

}  // namespace
}  // namespace lark::test
