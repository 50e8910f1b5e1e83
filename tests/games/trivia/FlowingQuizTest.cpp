// Games 101 (films), 96 (Christmas), 92 (Halloween), 76 (Easter) and 64 (Valentine's): one clock for the
// whole game, a right answer moves on by itself 200 ms later, and the seconds left are added after the last
// question. Each case runs for every one of them with its own figures; the worked totals are the games' own.
#include <set>
#include <string>
#include <vector>

#include "runtime/value/Trace.h"
#include "tests/games/trivia/QuizFixture.h"

namespace lark::test {
namespace {

struct FlowingGame {
    int game;
    int questions;
    double clock;
    double right, wrong;
    const char* opening;  // the clock text of the first question
    // A worked total: `wrongs` wrong answers (none before the first right one) and `left` seconds to spare.
    int wrongs;
    double left, total;
};
const FlowingGame kFlowingGames[] = {
    {101, 20, 240, 20, -10, "04:00", 2, 37, 417},
    {96, 15, 240, 25, -5, "240", 1, 100, 470},
    {92, 12, 240, 25, -5, "240", 2, 117, 407},
    {76, 12, 300, 25, -5, "300", 2, 117, 407},
    {64, 12, 180, 25, -5, "180", 1, 150, 445},
};

class FlowingQuiz : public QuizFixture, public ::testing::WithParamInterface<FlowingGame> {
protected:
    const FlowingGame& g() const { return GetParam(); }
    std::string clockText(double s) const {
        return g().game == 101 ? ThemedQuiz::convertToHHMMSS(s) : rt::numberToString(s);
    }
};

TEST_P(FlowingQuiz, TheWorkedTotal) {
    enterQuiz(g().game);
    EXPECT_FALSE(root->finished.toBoolean());
    EXPECT_EQ(text("game.tf_level"), "1/" + std::to_string(g().questions));
    EXPECT_EQ(text("game.tf_limit"), g().opening);
    EXPECT_EQ(quiz->btnNext(), nullptr) << "no next button";
    // The first question takes all the time to spare but the seconds the game ends with.
    waitSeconds(static_cast<int>(g().clock - g().left));
    answerRight();
    EXPECT_EQ(quiz->level, 2) << "a right answer moves on by itself";
    EXPECT_EQ(text("game.tf_limit"), clockText(g().left)) << "the clock carries on";
    int wrongs = g().wrongs;
    for (int q = 2; q <= g().questions; ++q) {
        while (wrongs > 0 && answerWrong()) --wrongs;
        answerRight();
    }
    EXPECT_EQ(wrongs, 0);
    expectBooked(g().game, g().total);
    EXPECT_TRUE(root->finished.toBoolean());
}

TEST_P(FlowingQuiz, WrongAnswersAndTheLastLife) {
    enterQuiz(g().game);
    useRows({{"Question one", "Right", "Wrong one", "Wrong two"}, {"Question two", "Right", "Wrong", "Other"},
             {"Question three", "Right", "Wrong", "Other"}});
    rebuildQuestion();
    quiz->score = -g().wrong - 2;  // 8 in game 101, 3 in the others
    ASSERT_TRUE(answerWrong());
    EXPECT_EQ(quiz->score, 0) << "never below 0";
    EXPECT_EQ(quiz->lives, 4);
    EXPECT_FALSE(quiz->heart(4)->visible()) << "a lost heart vanishes at once";
    EXPECT_EQ(quiz->tick()->currentFrame(), 20);
    ASSERT_TRUE(answerWrong());
    EXPECT_FALSE(answerWrong());
    answerRight(false);
    // During the 200 ms pause nothing takes a press.
    const double score = quiz->score;
    for (int n = 1; n <= 3; ++n) player.press(button(n));
    EXPECT_EQ(quiz->score, score);
    player.wait(250);
    EXPECT_EQ(quiz->level, 2);
    ASSERT_TRUE(answerWrong());
    ASSERT_EQ(quiz->lives, 2);
    EXPECT_EQ(quiz->heart(0)->currentFrame(), ThemedQuiz::kHeartLife);
    ASSERT_TRUE(answerWrong());
    EXPECT_EQ(quiz->heart(0)->currentFrame(), ThemedQuiz::kHeartLastLife) << "at once";
    answerRight();
    EXPECT_EQ(quiz->heart(0)->currentFrame(), ThemedQuiz::kHeartLastLife) << "and on the next screen";
    const double before = quiz->score;
    ASSERT_TRUE(answerWrong());
    expectBooked(g().game, std::max(0.0, before + g().wrong));
    EXPECT_FALSE(root->finished.toBoolean());
}

TEST_P(FlowingQuiz, TheClockRunningOutEndsTheGameWithoutBonus) {
    enterQuiz(g().game);
    answerRight();
    waitSeconds(static_cast<int>(g().clock) - 1);
    EXPECT_EQ(text("game.tf_limit"), clockText(1));
    EXPECT_EQ(quiz->tick()->currentFrame(), 1);
    waitSeconds(1);
    expectBooked(g().game, g().right);
    EXPECT_FALSE(root->finished.toBoolean());
}

TEST_P(FlowingQuiz, TwoButtonRowsAndTheAnswerTextSize) {
    enterQuiz(g().game);
    useRows({{"A statement.", "false", "true"}, {"Which comes first?", "This one", "That one"},
             {"A question", "Right", "Wrong one", "Wrong two"}});
    rebuildQuestion();
    EXPECT_EQ(quiz->total, 2);
    EXPECT_FALSE(answer(3)->visible());
    EXPECT_EQ(ThemedQuiz::answerText(answer(rightButton()))->text(), "FALSE");
    EXPECT_EQ(ThemedQuiz::answerText(answer(3 - rightButton()))->text(), "TRUE");
    quiz->current = 1;
    rebuildQuestion();
    std::set<std::string> shown{ThemedQuiz::answerText(answer(1))->text(), ThemedQuiz::answerText(answer(2))->text()};
    EXPECT_EQ(shown, (std::set<std::string>{"THIS ONE", "THAT ONE"}));
    EXPECT_FALSE(answer(3)->visible());
    quiz->current = 2;
    rebuildQuestion();
    EXPECT_TRUE(answer(3)->visible());
    const double size = quiz->settings().answerTextSize;
    for (int n = 1; n <= 3; ++n) {
        auto word = ThemedQuiz::answerText(answer(n));
        if (size > 0) {
            EXPECT_EQ(word->getTextFormat().size.value_or(0), size) << n;
        }
        EXPECT_EQ(answer(n)->y(), n == 1 ? laidOut("o1").y - 40 : answer(n - 1)->y() + answer(n - 1)->height() +
                                                                      quiz->settings().gap);
    }
}

TEST_P(FlowingQuiz, AnEmptyWrongAnswer) {
    enterQuiz(g().game);
    useRows({{"A question", "Right", "", "Wrong"}});
    rebuildQuestion();
    int emptyShown = 0;
    for (int n = 1; n <= 3; ++n)
        if (ThemedQuiz::answerText(answer(n))->text().empty()) emptyShown += answer(n)->visible();
    // Game 64 keeps such a button on the screen; the others hide it.
    EXPECT_EQ(emptyShown, g().game == 64 ? 1 : 0);
}

TEST_P(FlowingQuiz, RelaxModeAddsTheUntouchedClock) {
    enterQuiz(g().game, true);
    EXPECT_FALSE(quiz->tf_score()->visible());
    EXPECT_FALSE(quiz->tf_limit()->visible());
    EXPECT_FALSE(quiz->getChildByName("tf_timeCaption")->visible());
    EXPECT_FALSE(quiz->getChildByName("tf_scoreCaption")->visible());
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(quiz->heart(i)->visible());
    const double laidX = laidOut("tick").x;
    for (int q = 0; q < g().questions; ++q) {
        // Where the central mark stands on every screen: 100 px left, hidden, or where it was laid out.
        if (g().game == 64) {
            EXPECT_FALSE(quiz->tick()->visible());
        } else {
            EXPECT_TRUE(quiz->tick()->visible());
            EXPECT_EQ(quiz->tick()->x(), g().game == 76 ? laidX : laidX - 100);
        }
        if (q == 0) {
            waitSeconds(10);
            ASSERT_TRUE(answerWrong());
            EXPECT_EQ(quiz->lives, 5);
        }
        answerRight();
    }
    // Relax mode ends on the result screen too, which books nothing then.
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(root->score, g().questions * g().right + g().clock);
    EXPECT_EQ(progressLength(g().game), historyBefore);
}

TEST_P(FlowingQuiz, TheScreensOwnTouches) {
    rt::setTraceSink(nullptr);
    std::vector<std::string> lines;
    rt::setTraceSink([&lines](const std::string& l) { lines.push_back(l); });
    enterQuiz(g().game, false, false);
    rt::setTraceSink(nullptr);
    // Games 76 and 64 note the longest question of their bank when they set up.
    int chosen = 0;
    for (const auto& l : lines) chosen += l.rfind("chosen:", 0) == 0;
    EXPECT_EQ(chosen, g().game == 76 || g().game == 64 ? 1 : 0);
    // Game 64's frame hides the root's mute button; its question screens show it.
    auto mute = root->getChildByName("btnMute");
    if (g().game == 64) {
        ASSERT_NE(mute, nullptr);
        EXPECT_FALSE(mute->visible());
    }
    player.wait(quiz->settings().barSeconds * 1000 + 100);
    if (g().game == 64) {
        EXPECT_TRUE(mute->visible());
    }
    // Game 101 centres its question on y = -140.
    if (g().game == 101) {
        auto q = quiz->tf_text();
        EXPECT_NEAR(q->y() + q->textHeight() / 2, -140, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Games, FlowingQuiz, ::testing::ValuesIn(kFlowingGames),
                         [](const auto& info) { return "Game" + std::to_string(info.param.game); });

}  // namespace
}  // namespace lark::test
