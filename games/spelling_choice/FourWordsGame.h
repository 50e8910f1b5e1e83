// Symbol `Game18_647`: games 18 and 19, "4 WORDS 1 RIGHT" and "4 WORDS 1 WRONG". Each of 15 questions shows
// four words: in game 18 (the class's `gameMode` 2) three misspellings and one right spelling, in game 19
// (`gameMode` 1) three right spellings and one misspelling; the player taps the odd one. A right tap earns the
// question's count + 10 (the count falls from 90 on 600 ms ticks) and brings the next question; a wrong tap
// costs 10 points and a life and fades the word; a count that reaches 0 costs a life and moves on. Five lives;
// in relax mode none is lost and the count stands. The game waits for its intro clip to call startGame:
// until then the words take no taps, but the exit button works. The exit shows the result screen.
#pragma once

#include "runtime/clock/Timer.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Array.h"

namespace lark {

class FourWordsGame : public rt::MovieClip {
public:
    FourWordsGame();
    ~FourWordsGame() override;

    // The class's rules, which are also the frames of `mcTitle`.
    enum Mode { kTapTheWrong = 1, kTapTheRight = 2 };
    static constexpr int kWrongGame = 19;
    static constexpr int kQuestions = 15;
    static constexpr double kCount = 90;
    static constexpr double kTickMs = 600;
    static constexpr double kBonus = 10, kPenalty = 10;

    // ---- instances of the game's frame ----
    rt::MovieClipPtr wordButton(int n) const { return child<rt::MovieClip>("word" + std::to_string(n)); }
    rt::MovieClipPtr mcTick() const { return child<rt::MovieClip>("mcTick"); }
    rt::MovieClipPtr mcTitle() const { return child<rt::MovieClip>("mcTitle"); }
    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }
    rt::TextFieldPtr tf_count() const { return child<rt::TextField>("tf_count"); }
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }
    rt::TextFieldPtr tf_word() const { return child<rt::TextField>("tf_word"); }  // the question counter
    rt::TextFieldPtr tf_extralives() const { return child<rt::TextField>("tf_extralives"); }

    // ---- state ----
    int gameMode = kTapTheRight;     // the rule (not the root's field of that name)
    double d = 4;                    // words per question
    rt::ArrayPtr a;                  // the word list, reshuffled before every question
    double answer = 0;               // position, 1 to 4, of the odd word
    double current = 0;              // questions shown so far
    double count = 0;                // the question's count
    double score = 0;
    double lives = 0;
    bool end = false;                // true once endGame has run
    bool started = false;            // true once the intro has called startGame
    rt::TimerPtr tm;                 // the count (the shell's challenge stop hook stops it by name)
    rt::TimerPtr tmLimit;            // never started; stopped with tm all the same

    void setUp();  // frame 1
    void startGame();
    void showOptions();
    void checkWord(rt::Event* e);
    void countdown(rt::Event* e = nullptr);
    void countLimit(rt::Event* e = nullptr);
    void setLives(double n);
    void endGame();
    void exitOver(rt::Event* e = nullptr);

private:
    void showScore();
    void markAt(const rt::MovieClipPtr& word, const char* label);
    void stopTimers();
    void leftStage(rt::Event& e);
};

}  // namespace lark
