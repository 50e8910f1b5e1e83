// Every row of every bank laid out on its quiz's question screen with the real text layout: the question
// fits its card, the answers stand one under the other below it without overlapping, and the stack ends above
// the next button (games 111 and 112) or the stage's bottom. The answers of games 64, 76, 92 and 96, whose
// buttons have a fixed face, each fit on one line of it.
#include <algorithm>
#include <string>
#include <vector>

#include "games/trivia/QuizBank.h"
#include "runtime/value/Strings.h"
#include "tests/games/trivia/QuizFixture.h"

namespace lark::test {
namespace {

class QuizLayout : public QuizFixture {
protected:
    rt::Rectangle onStage(const rt::DisplayObjectPtr& o) const { return o->getBounds(root.get()); }
    // The question screen on show: the question within its card, the answers below it one under the other,
    // within the stage's width and above the next button or the stage's bottom; one line each where the
    // button's face is fixed.
    void checkScreen() {
        const int game = quiz->settings().game;
        const bool oneLine = game == 96 || game == 92 || game == 76 || game == 64;
        const rt::Rectangle card = onStage(quiz->bc1());
        auto question = quiz->tf_text();
        const rt::Rectangle text = onStage(question);
        EXPECT_LE(question->textHeight() + 4, question->boxHeight()) << "the question fits its field";
        EXPECT_GE(text.y, card.y);
        EXPECT_LE(text.y + question->textHeight() + 4, card.y + card.height);
        double top = card.y + card.height;
        for (int n = 1; n <= quiz->total; ++n) {
            auto b = answer(n);
            if (!b->visible()) continue;
            const rt::Rectangle r = onStage(b);
            EXPECT_GE(r.y, top) << "button " << n << " stands below what is above it";
            EXPECT_GE(r.x, 0);
            EXPECT_LE(r.x + r.width, 400);
            top = r.y + r.height;
            if (oneLine) {
                EXPECT_EQ(ThemedQuiz::answerText(b)->numLines(), 1) << ThemedQuiz::answerText(b)->text();
            }
        }
        const double floor = quiz->btnNext() ? onStage(quiz->btnNext()).y : 700;
        EXPECT_LE(top, floor - 8) << "the answers end above the next button or the stage's bottom";
    }
};

TEST_F(QuizLayout, EveryRowOfEveryBankFitsItsScreen) {
    for (int game : {112, 111, 101, 96, 92, 76, 64, 45}) {
        SCOPED_TRACE(game);
        enterQuiz(game);
        const auto& rows = QuizBank::rows(quiz->settings().bankFile);
        useRows(std::vector<std::vector<std::string>>(rows.begin(), rows.end()));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i][0]);
            quiz->current = static_cast<int>(i);
            rebuildQuestion();
            checkScreen();
        }
        TearDown();
    }
}

TEST_F(QuizLayout, TheThreeLongestMeaningsOnOneIdiomsScreen) {
    enterQuiz(45);
    auto rows = QuizBank::rows("banks/idioms.json");
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return rt::str::length(a[1]) > rt::str::length(b[1]);
    });
    std::string longestIdiom;
    for (const auto& r : rows)
        if (rt::str::length(r[0]) > rt::str::length(longestIdiom)) longestIdiom = r[0];
    useRows({{longestIdiom, rows[0][1]}, {rows[1][0], rows[1][1]}, {rows[2][0], rows[2][1]}, {"Other: ", "Other."}});
    rebuildQuestion();
    ASSERT_EQ(quiz->wrongAnswers().size(), 2u);
    checkScreen();
    for (int n = 1; n <= 3; ++n) EXPECT_GE(ThemedQuiz::answerText(answer(n))->numLines(), 3) << "three lines or more";
}

}  // namespace
}  // namespace lark::test
