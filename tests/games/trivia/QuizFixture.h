// The themed quizzes on the real document: entering a quiz's frame (optionally in relax mode), waiting out the
// loading bar, answering right or wrong by pressing the answer buttons as a player would, and reading what the
// result screen booked.
#pragma once

#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "games/trivia/ThemedQuiz.h"
#include "runtime/timeline/Document.h"
#include "runtime/value/Array.h"
#include "tests/support/AppFixture.h"

namespace lark::test {

class QuizFixture : public AppFixture {
protected:
    // Boots to the menu and enters game `game`'s frame; with `toQuestion` waits for the first question screen.
    void enterQuiz(int game, bool relax = false, bool toQuestion = true) {
        bootToMenu();
        // The leaderboard panel belongs to another part of the program; the result screen leaves it closed.
        if (root->sopic) root->sopic->data()->set("autoSubmit", rt::Value(2));
        if (relax) root->relax = 1;
        totalBefore = root->storedNumber("total");
        historyBefore = progressLength(game);
        root->playFromSaved(rt::Value(game));
        player.frames(1);
        quiz = root->child<ThemedQuiz>("game");
        ASSERT_NE(quiz, nullptr);
        if (toQuestion) {
            player.wait(quiz->settings().barSeconds * 1000 + 100);
            ASSERT_EQ(quiz->currentFrame(), ThemedQuiz::kQuestion);
        }
    }

    std::string button(int n) const { return "game.o" + std::to_string(n); }
    rt::MovieClipPtr answer(int n) const { return quiz->answerButton(n); }
    // The buttons of the question on screen that a player can press, right one or wrong ones.
    std::vector<int> buttons(bool right) const {
        std::vector<int> out;
        for (int n = 1; n <= 3; ++n) {
            auto b = answer(n);
            if (b && b->visible() && b->mouseEnabled() && b->alpha() == 1 &&
                (b->get("correct").toNumber() == 1) == right)
                out.push_back(n);
        }
        return out;
    }
    int rightButton() const {
        auto r = buttons(true);
        return r.empty() ? 0 : r.front();
    }
    // Presses the right answer; `settle` lets the 200 ms pause run out.
    void answerRight(bool settle = true) {
        const int n = rightButton();
        ASSERT_NE(n, 0);
        player.press(button(n));
        if (settle) player.wait(ThemedQuiz::kAnswerDelayMs + 50);
    }
    // Presses a wrong answer; false when the question on screen has none left to press.
    bool answerWrong() {
        auto wrongs = buttons(false);
        if (wrongs.empty()) return false;
        player.press(button(wrongs.front()));
        return true;
    }
    // Lets whole seconds of the clock go by (just under a tick past each, so the count is exact).
    void waitSeconds(int s) { player.wait(s * 1000.0); }

    // A quiz whose bank rows are these, in this order (the shuffle already done).
    void useRows(const std::vector<std::vector<std::string>>& rows) {
        auto a = rt::Array::make();
        for (const auto& r : rows) {
            std::vector<rt::Value> cells;
            for (const auto& c : r) cells.emplace_back(c);
            a->push(rt::Value(rt::Array::make(cells)));
        }
        quiz->a1 = rt::Value(a);
        quiz->a_words = quiz->a1;
    }
    // Shows the row at `current` on a fresh question screen as question `level` (the way "next" leads back to
    // "game").
    void rebuildQuestion(int level = 1) {
        quiz->level = level - 1;
        quiz->gotoAndStop(rt::Value("next"));
    }

    // Where the document lays out the quiz's instance `name` on the question screen.
    const rt::Placement& laidOut(const std::string& name) const {
        const rt::SymbolDef* def = player.document()->symbol(quiz->symbolName());
        for (const rt::Placement& p : def->placements)
            if (p.name == name && p.spans(ThemedQuiz::kQuestion)) return p;
        throw std::runtime_error("no placement " + name);
    }

    // What the result screen booked for game `game`.
    double best(int game) { return root->storedNumber("g" + std::to_string(game)); }
    double lastProgress(int game) {
        auto a = root->stored("progress" + std::to_string(game)).asArray();
        return a && a->length() ? a->at(a->length() - 1).toNumber() : -1;
    }
    std::size_t progressLength(int game) {
        auto a = root->stored("progress" + std::to_string(game)).asArray();
        return a ? a->length() : 0;
    }
    // The result screen shows `score` and booked it once as best, history and total.
    void expectBooked(int game, double score) {
        ASSERT_EQ(root->currentLabel(), "over");
        EXPECT_EQ(root->score, score);
        EXPECT_EQ(text("tf_score"), rt::numberToString(score));
        EXPECT_EQ(best(game), score);
        EXPECT_EQ(lastProgress(game), score);
        EXPECT_EQ(progressLength(game), historyBefore + 1);
        EXPECT_EQ(root->storedNumber("total"), totalBefore + score);
    }

    std::shared_ptr<ThemedQuiz> quiz;
    double totalBefore = 0;
    std::size_t historyBefore = 0;
};

}  // namespace lark::test
