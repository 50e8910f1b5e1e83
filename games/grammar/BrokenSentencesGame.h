// Symbol `g47_1000`: game 47, "BROKEN SENTENCES". Each round cuts a sentence of the bank into its words and
// final mark and shows them as tiles in shuffled order; the player taps them in the sentence's order (+10 each).
// A wrong tile shakes and costs 5 points and one of ten lives; when one tile is left it places itself and the
// seconds left of the sentence's 150 are added. Ten sentences, the last life or the exit button end the game.
// In relax mode nothing is counted or shown but the rounds, and a next button waits after each sentence.
// The root watches `tf_score` in a challenge and halts the game by stopping `tm`.
#pragma once

#include <string>
#include <vector>

#include "games/grammar/SentenceTapGame.h"

namespace lark {

class BrokenSentencesGame : public SentenceTapGame {
public:
    static constexpr int kRounds = 10;
    static constexpr double kSentenceSeconds = 150;
    static constexpr double kPiecePoints = 10;
    static constexpr double kWrongPoints = -5;
    static constexpr double kLives = 10;
    static constexpr int kBankShuffles = 1;
    static constexpr int kPoolShuffles = 1;
    // Frames of `btnNext`: its look for the last sentence.
    enum NextFrame { kNextLook = 1, kLastSentenceLook = 2 };

    BrokenSentencesGame();

    rt::TextFieldPtr tf_round() const { return child<rt::TextField>("tf_round"); }

    void startIntro();                              // frame 1
    void setUpGame();                               // frame "game"
    void initSentence();                            // a round: clock, round text, pieces, tiles
    void tapWord(rt::Event& e) override;
    void showNext(rt::Event* e = nullptr);          // `btnNext` in relax mode, directly in the timed game
    void showEnd(rt::Event* e = nullptr) override;  // `btnExit`, the last life, the tenth sentence

    static std::string roundText(double currentA);

private:
    // One tile left: it places itself and the sentence is complete.
    void completeSentence();
};

}  // namespace lark
