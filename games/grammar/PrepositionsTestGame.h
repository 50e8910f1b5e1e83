// Symbol `game49_1022`: game 49, "PREPOSITIONS TEST". Fifteen sentences, each with its preposition (every
// separate occurrence of it) shown as a gap and the candidate prepositions below as tiles. A right tap fills the
// gaps and, 150 ms later, scores the seconds left of the sentence's 45; a wrong tap shakes the word and costs 5
// points and one of five lives. In relax mode the fifteen sentences are a practice with a next button after
// each, and nothing is handed to the result screen. It runs on the gap games' engine with these differences.
#pragma once

#include <string>

#include "games/grammar/GapSentenceGame.h"

namespace lark {

class PrepositionsTestGame : public GapSentenceGame {
public:
    static constexpr int kGame = 49;

    PrepositionsTestGame();

protected:
    rt::Value bankOfGame() const override;
    void checkBank() override;  // a line for each item whose candidates do not hold its answer
    bool introHidesMute() const override { return false; }
    double modeFromRoot() const override;
    void setUpLabels() override {}
    std::string tileSymbol() const override { return "Word"; }
    void showSentence() override;
    void rightFeedback() override;
    void wrongFeedback(const rt::MovieClipPtr&) override {}
    std::shared_ptr<rt::Sound> wrongSound() const override;
    void showSolved() override;
    double solveDelayMs() const override { return 150; }
    void solvedFeedback() override;
    int practiceRounds() const override { return kTimedRounds; }
    void endOfGame() override;
};

}  // namespace lark
