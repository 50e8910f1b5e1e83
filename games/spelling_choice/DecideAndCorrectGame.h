// Symbol `game15_611`: game 15, "DECIDE & CORRECT". Entry after entry of the game's list, the judge
// (`mcGuess`) puts the spelling of the first of three word buttons to the player: Yes (it is right) or No.
// A right decision earns the ticks left on the entry's count (100 ticks of 100 ms); a right No then asks for
// the right spelling among the three buttons, with 25 more ticks, and a right pick earns the ticks left
// again. A wrong Yes costs 20 points and a life, a wrong No 50 points and a life (a score left below 50 by
// either becomes 0), a wrong pick a life, a count that runs out a life and the entry. The game clock gives 75
// seconds; it, the fifth lost life or the exit button ends the game. Every button acts on release. Nothing
// runs until the judge's intro calls startGame2; the list starts again, reshuffled, after its last entry.
#pragma once

#include <string>

#include "runtime/clock/Timer.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Array.h"

namespace lark {

class DecideAndCorrectGame : public rt::MovieClip {
public:
    DecideAndCorrectGame();
    ~DecideAndCorrectGame() override;

    enum HelpFrame { kHelpDecide = 1, kHelpCorrect = 2 };
    static constexpr int kGame = 15;
    static constexpr double kTicks = 100;        // ticks of 100 ms an entry starts with
    static constexpr double kCorrectionTicks = 25;
    static constexpr double kSeconds = 75;       // the game clock
    static constexpr double kWrongYes = 20, kWrongNo = 50;
    static constexpr double kFloor = 50;         // a penalised score below this becomes 0

    // ---- instances of the game's frame ----
    rt::MovieClipPtr wordButton(int n) const { return child<rt::MovieClip>("word" + std::to_string(n)); }
    rt::MovieClipPtr mcGuess() const { return child<rt::MovieClip>("mcGuess"); }
    rt::MovieClipPtr help() const { return child<rt::MovieClip>("help"); }
    rt::MovieClipPtr mcTick() const { return child<rt::MovieClip>("mcTick"); }
    rt::MovieClipPtr mcTick2() const { return child<rt::MovieClip>("mcTick2"); }
    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }
    rt::TextFieldPtr tf_count() const { return child<rt::TextField>("tf_count"); }
    rt::TextFieldPtr tf_word() const { return child<rt::TextField>("tf_word"); }  // seconds left
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }

    // ---- state ----
    rt::ArrayPtr a;           // the word list: entries of three spellings, the correct one first
    double current = 0;       // index of the next entry to show
    std::string answer2;      // the correct spelling of the entry on show, in capitals
    std::string guess;        // the spelling put to the judge (read by the judge): the one on word1
    double count = 0;         // ticks left for the entry, and what a right decision or pick earns now
    double score = 0;
    double lives = 0;
    double limit = 0;         // seconds left on the game clock
    rt::TimerPtr tm;          // the entry's count (the shell's challenge stop hook stops it by name)
    rt::TimerPtr tmLimit;     // the game clock (likewise)

    void setUp();  // frame 1
    void startGame2();
    void showOptions2();
    void checkCorrect(rt::Event* e);
    void checkWord2(rt::Event* e);
    void countdown3(rt::Event* e = nullptr);
    void countLimit2(rt::Event* e = nullptr);
    void setLives(double n);
    void endGame2(rt::Event* e = nullptr);

private:
    void showScore();
    void markVerdict(const char* label);
    // After a wrong decision: the floor of 50, then the end or the next entry.
    void afterWrongDecision();
    void stopTimers();
    void leftStage(rt::Event& e);
};

}  // namespace lark
