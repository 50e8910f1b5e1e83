// The quizzes' main screens drawn by the real renderer: a three-answer and a true-or-false screen of each,
// the longest question and answers stacked, the last-life heart, the next button's faces, and a wrongly tapped
// meaning flying off in game 45. The pictures go to a temporary folder (or to $LARK_SCREENSHOT_DIR, to look at
// them); each must be a full stage with the quiz's art on it.
#include <set>
#include <string>
#include <vector>

#include "games/trivia/QuizBank.h"
#include "runtime/value/Strings.h"
#include "tests/games/trivia/QuizFixture.h"
#include "tests/support/Screenshot.h"

namespace lark::test {
namespace {

constexpr std::uint32_t kBlue = 0x2e5e8c;

class QuizScreens : public QuizFixture {
protected:
    // Writes the picture and checks that it shows a drawn screen with the accent blue on a share of it.
    void shoot(const std::string& file, double share = 0.04) {
        player.frames(1);
        auto image = shootAndDecode(player, dir, file);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width, 400);
        EXPECT_EQ(image->height, 700);
        const ColourCount count = countColours(*image, kBlue);
        EXPECT_GT(count.distinct, 30u) << file;
        EXPECT_GT(count.matching, static_cast<long>(image->pixels.size() * share)) << file;
    }
    // The first row of the game's bank with `cells` elements (4: three answers, 3: two).
    std::vector<std::string> firstRow(std::size_t cells) {
        for (const auto& r : QuizBank::rows(quiz->settings().bankFile))
            if (r.size() == cells) return r;
        return {};
    }
    std::string name(const char* what) const {
        return "quiz" + std::to_string(quiz->settings().game) + "-" + what + ".png";
    }
};

TEST_F(QuizScreens, AThreeAnswerAndATwoAnswerScreenOfEachQuiz) {
    for (int game : {112, 111, 101, 96, 92, 76, 64, 45}) {
        SCOPED_TRACE(game);
        enterQuiz(game);
        if (game == 45) {
            shoot(name("question"));
            ASSERT_TRUE(answerWrong());
            player.frames(4);  // the wrongly tapped meaning on its way off the screen
            shoot(name("flying"));
            TearDown();
            continue;
        }
        useRows({firstRow(4)});
        rebuildQuestion();
        shoot(name("three"));
        if (game != 111) {
            useRows({firstRow(3)});
            rebuildQuestion();
            ASSERT_FALSE(answer(3)->visible());
            ASSERT_TRUE(answerWrong());
            player.frames(6);  // the wrong-answer mark
            shoot(name("two"));
        }
        TearDown();
    }
}

TEST_F(QuizScreens, TheLongestQuestionAndAnswersStacked) {
    for (int game : {112, 101}) {
        SCOPED_TRACE(game);
        enterQuiz(game);
        std::vector<std::string> longest;
        std::size_t size = 0;
        for (const auto& r : QuizBank::rows(quiz->settings().bankFile)) {
            std::size_t s = 0;
            for (const auto& c : r) s += static_cast<std::size_t>(rt::str::length(c));
            if (s > size) size = s, longest = r;
        }
        useRows({longest});
        rebuildQuestion();
        shoot(name("longest"));
        TearDown();
    }
}

TEST_F(QuizScreens, TheLastLifeAndTheNextButtonsFaces) {
    enterQuiz(101);
    quiz->lives = 1;
    rebuildQuestion();
    ASSERT_EQ(quiz->heart(0)->currentFrame(), ThemedQuiz::kHeartLastLife);
    shoot(name("last-life"));
    TearDown();
    for (bool relax : {false, true}) {
        enterQuiz(111, relax);
        answerRight();
        shoot(relax ? "quiz111-next-relax.png" : "quiz111-next.png", 0.01);
        rebuildQuestion(quiz->maxLevels);
        answerRight();
        player.wait(600);  // the bonus hearts have flown
        shoot(relax ? "quiz111-finish-relax.png" : "quiz111-finish.png", 0.01);
        TearDown();
    }
    enterQuiz(112);
    quiz->lives = 2;
    rebuildQuestion(quiz->maxLevels);
    answerRight(false);
    player.wait(400);  // the two bonus hearts on their way to the score
    shoot("quiz112-finish-flying.png", 0.01);
}

}  // namespace
}  // namespace lark::test
