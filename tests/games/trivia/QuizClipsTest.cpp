// The small clips of the quiz screens as the document places them: the central mark's two runs, each ending
// back at rest; the next button's two faces and its relax-mode face; the marks of the answer buttons of games
// 111 and 112; hearts and cards that rest until the game moves them.
#include <vector>

#include "games/trivia/QuizNextButton.h"
#include "games/trivia/QuizResultMark.h"
#include "tests/games/trivia/QuizFixture.h"

namespace lark::test {
namespace {

class QuizClips : public QuizFixture {
protected:
    // The central mark's frame after each display frame, until it rests (at most `limit` frames).
    std::vector<int> run(const rt::MovieClipPtr& mark, int limit = 60) {
        std::vector<int> seen;
        for (int i = 0; i < limit; ++i) {
            player.frames(1);
            seen.push_back(mark->currentFrame());
            if (!mark->isPlaying()) break;
        }
        return seen;
    }
};

TEST_F(QuizClips, TheCentralMarkRunsOnceAndRestsForEveryQuiz) {
    for (int game : {112, 111, 101, 96, 92, 76, 64, 45}) {
        SCOPED_TRACE(game);
        enterQuiz(game);
        auto mark = quiz->tick();
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->currentFrame(), QuizResultMark::kIdle);
        EXPECT_FALSE(mark->isPlaying());
        if (game == 45) {
            // Game 45's mark has only its right-answer run; it wraps to frame 1 and stops there.
            mark->gotoAndPlay(rt::Value(2));
            auto seen = run(mark);
            EXPECT_EQ(seen.back(), 1);
            EXPECT_FALSE(mark->isPlaying());
            TearDown();
            continue;
        }
        EXPECT_NE(std::dynamic_pointer_cast<QuizResultMark>(mark), nullptr);
        mark->gotoAndPlay(rt::Value(QuizResultMark::kRightRun));
        auto right = run(mark);
        ASSERT_FALSE(right.empty());
        EXPECT_EQ(right.back(), QuizResultMark::kIdle);
        for (int f : right) EXPECT_LE(f, QuizResultMark::kRightRunEnd) << "never runs into the wrong-answer frames";
        EXPECT_EQ(right.size(), 17u) << "frames 3 to 18 shown, then frame 19 sends it to rest";

        mark->gotoAndPlay(rt::Value("wrong"));
        EXPECT_EQ(mark->currentFrame(), 20);
        auto wrong = run(mark);
        EXPECT_EQ(wrong.back(), QuizResultMark::kIdle);
        EXPECT_EQ(wrong.size(), 16u);

        // A new play cuts the run: the last answer's run is the one seen.
        mark->gotoAndPlay(rt::Value("wrong"));
        player.frames(5);
        mark->gotoAndPlay(rt::Value(QuizResultMark::kRightRun));
        EXPECT_EQ(mark->currentFrame(), QuizResultMark::kRightRun);
        EXPECT_EQ(run(mark).back(), QuizResultMark::kIdle);
        TearDown();
    }
}

TEST_F(QuizClips, TheNextButtonsFinishingFaceAndItsRelaxFace) {
    for (int game : {112, 111}) {
        for (bool relax : {false, true}) {
            SCOPED_TRACE(std::to_string(game) + (relax ? " relax" : ""));
            enterQuiz(game, relax);
            auto next = std::dynamic_pointer_cast<QuizNextButton>(quiz->btnNext());
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next->currentFrame(), QuizNextButton::kNextQuestion);
            EXPECT_EQ(next->btnT(), nullptr) << "the finishing face stands on frame 2 only";
            next->gotoAndStop(rt::Value(QuizNextButton::kFinish));
            ASSERT_NE(next->btnT(), nullptr);
            EXPECT_EQ(next->btnT()->currentFrame(), relax ? QuizNextButton::kFaceMenu : QuizNextButton::kFaceResult);
            player.frames(3);
            EXPECT_EQ(next->btnT()->currentFrame(), relax ? QuizNextButton::kFaceMenu : QuizNextButton::kFaceResult);
            TearDown();
        }
    }
}

TEST_F(QuizClips, AnswerButtonMarksAndRestingClips) {
    for (int game : {112, 111}) {
        SCOPED_TRACE(game);
        enterQuiz(game);
        for (int n = 1; n <= 3; ++n) {
            auto mark = quiz->answerMark(answer(n));
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->currentFrame(), 1);
            EXPECT_FALSE(mark->isPlaying());
            // Game 111's mark lies inside the answer's background, game 112's on the button itself.
            EXPECT_EQ(mark->parent() == ThemedQuiz::answerBackground(answer(n)), game == 111);
            mark->gotoAndStop(rt::Value("correct"));
            EXPECT_EQ(mark->currentFrameLabel(), "correct");
            mark->gotoAndStop(rt::Value("wrong"));
            EXPECT_EQ(mark->currentFrameLabel(), "wrong");
        }
        TearDown();
    }
    for (int game : {101, 96, 92, 76, 64, 45}) {
        SCOPED_TRACE(game);
        enterQuiz(game);
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(quiz->answerMark(answer(n)), nullptr);
        // Hearts and cards rest where they are until the game sends them on.
        player.frames(10);
        EXPECT_EQ(quiz->heart(0)->currentFrame(), ThemedQuiz::kHeartLife);
        EXPECT_EQ(quiz->heart(0)->totalFrames(), 2);
        EXPECT_FALSE(quiz->heart(0)->isPlaying());
        EXPECT_FALSE(answer(1)->isPlaying());
        TearDown();
    }
}

}  // namespace
}  // namespace lark::test
