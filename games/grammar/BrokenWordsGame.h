// Symbol `G48_1011`: game 48, "BROKEN WORDS". Each round shows the definition of a word and the word cut at
// random into pieces of two or three letters, mixed with the pieces of the next two words of the shuffled bank;
// the player taps the word's pieces in order (+2 each). A wrong piece shakes and costs a point and one of ten
// lives; the hint places the next piece for 15 seconds of the clock, once a round; a complete word adds the
// seconds left of its 120. Ten words, the last life or the exit button end the game. In relax mode nothing is
// counted or shown but the rounds, and a next button waits after each word.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/grammar/SentenceTapGame.h"
#include "runtime/value/Math.h"

namespace lark {

class BrokenWordsGame : public SentenceTapGame {
public:
    static constexpr int kRounds = 10;
    static constexpr int kEntriesPerRound = 3;  // the target and two decoys
    static constexpr double kWordSeconds = 120;
    static constexpr double kHintSeconds = 15;
    static constexpr double kPiecePoints = 2;
    static constexpr double kWrongPoints = -1;
    static constexpr double kLives = 10;
    static constexpr double kCompleteDelayMs = 200;
    static constexpr double kHintParkedY = -292;  // where the hint button waits in relax mode
    static constexpr int kBankShuffles = 3;
    static constexpr int kPoolShuffles = 3;
    // Frames of `btnNext`: its look in the last round.
    enum NextFrame { kNextLook = 1, kLastRoundLook = 2 };

    BrokenWordsGame();

    rt::MovieClipPtr mcRound() const { return child<rt::MovieClip>("mcRound"); }  // its `tf_round`

    void startIntro();                             // frame 1
    void setUpGame();                              // frame "game"
    void initSentence();                           // a round: clock, round text, definition, pieces, tiles
    void tapWord(rt::Event& e) override;
    void addHint(rt::Event* e = nullptr);          // `btnHint`
    void checkLevelComplete();
    void wordComplete(rt::Event* e = nullptr);     // 200 ms after the last piece
    void showNext(rt::Event* e = nullptr);         // `btnNext` in relax mode, directly in the timed game
    void showEnd(rt::Event* e = nullptr) override; // `btnExit`, the last life, the tenth word

    // The pieces of `word` in upper case: from its start, each 1 + ceil(2r) letters long for a fresh draw r in
    // [0, 1) (2 letters up to r = 0.5, else 3, and 1 only for r = 0), the last holding what is left.
    static std::vector<std::string> cutWord(const std::string& word, const std::function<double()>& draw = rt::Math::random);
    static std::string roundText(double currentA);
};

}  // namespace lark
