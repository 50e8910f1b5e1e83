// Symbol `game14_589`: game 14, "SPELLING TEST". A word is shown to be memorised; a tap on the cover hides it
// and three questions follow: how many letters it has, which letter stands at a position, and whether a
// shown spelling is right. A right answer earns the seconds left on the game's 120-second budget, a wrong one
// costs 25 points and one of five lives. The budget runs only while a word is in play (from its display to
// its third answer) and ends the game at 0, as do the fifth wrong answer, the exit button and a round with no
// word left to show. Relax mode does not apply.
//
// Frame 1 sets up and fills the intro bar; frame 2 ("game") starts a word and is entered afresh for every
// word, so its panels, cover and marks come back as the document lays them out; frame 3 ("next") is the bar
// between words. The clock of each word is a new one-second timer, so a word answered within a second costs
// nothing and one answered in 2.9 seconds costs 2.
#pragma once

#include <string>
#include <vector>

#include "runtime/clock/Timer.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Array.h"

namespace lark {

class SpellingTestGame : public rt::MovieClip {
public:
    SpellingTestGame();
    ~SpellingTestGame() override;

    enum Frame { kSetUp = 1, kRound = 2, kBetweenRounds = 3 };
    enum HiddenFrame { kWordShown = 1, kWordHidden = 2, kWordRevealed = 3 };
    enum TickFrame { kTickRight = 1, kTickWrong = 2 };
    enum ButtonFrame { kButtonIdle = 1, kButtonRight = 2, kButtonWrong = 3 };
    static constexpr int kGame = 14;
    static constexpr double kBudget = 120;       // seconds shared by all words
    static constexpr std::size_t kMaxWords = 75;  // words prepared per game
    static constexpr int kMaxLetters = 10;        // longest word drawn
    static constexpr double kPenalty = 25;

    // ---- instances of the game's frames ----
    rt::MovieClipPtr scaler() const { return child<rt::MovieClip>("scaler"); }
    rt::TextFieldPtr tf_round() const { return child<rt::TextField>("tf_round"); }
    rt::MovieClipPtr blocker() const { return child<rt::MovieClip>("blocker"); }
    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }
    rt::MovieClipPtr btnNext() const { return child<rt::MovieClip>("btnNext"); }
    rt::MovieClipPtr hidden() const { return child<rt::MovieClip>("hidden"); }
    rt::MovieClipPtr mcLives() const { return child<rt::MovieClip>("mcLives"); }
    // The question panels o1 (letter count), o2 (a letter) and o3 (right or wrong spelling).
    rt::MovieClipPtr panel(int n) const { return child<rt::MovieClip>("o" + std::to_string(n)); }
    rt::TextFieldPtr tf_limit() const { return child<rt::TextField>("tf_limit"); }
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }
    rt::TextFieldPtr tf_word() const { return child<rt::TextField>("tf_word"); }
    // Answer button `b<n>` of question panel `p`.
    rt::MovieClipPtr answerButton(int p, int n) const;

    // ---- state ----
    double score = 0;
    double lives = 0;
    double round = 0;      // the word on screen, counted from 1
    double gameLimit = 0;  // seconds left of the budget
    double limit = 0;      // what a right answer earns now: the budget left, counted down with it
    double gameMode = 0;   // 2: one budget for all words, no fixed number of rounds
    rt::ArrayPtr a;        // the word list, shuffled by initWords
    std::vector<std::string> a_words;    // the game's words as stored, in play order
    std::vector<rt::ArrayPtr> all_words; // their entries, parallel to a_words
    std::string word;      // the word on screen, in capitals
    rt::TimerPtr tm;       // the clock of the word on screen (the shell's challenge stop hook stops it by name)

    // ---- frames ----
    void setUp();          // frame 1
    void startRound();     // frame 2
    void betweenRounds();  // frame 3

    void initWords();
    void goStart();
    void setWord();
    void setO1();
    void setO2();
    void setO3();
    void answerO1(rt::Event* e);
    void answerO2(rt::Event* e);
    void answerO3(rt::Event* e);
    void countdown(rt::Event* e = nullptr);
    void setLives();
    void showEnd(rt::Event* e = nullptr);
    void goNext(rt::Event* e = nullptr);
    void goPrev();

    // The position word of question 2 for a letter's place counted from 1 (2 "SECOND" .. 10 "TENTH").
    static std::string ordinal(int place);

private:
    // What every answer shares: the panel's tick, its buttons' listeners, then the verdict on `pressed`.
    void closePanel(int p, void (SpellingTestGame::*handler)(rt::Event*));
    void judge(int p, const rt::MovieClipPtr& pressed);
    void stopClock();
    void leftStage(rt::Event& e);
};

}  // namespace lark
