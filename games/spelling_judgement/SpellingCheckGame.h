// Symbol `game12_549`: game 12, "SPELLING CHECK": four words a round, each spelled right or taken from the
// misspelling list. The player ticks the words spelled right and presses the check button; the words are
// judged one by one (+25 for each judged right), the seconds left become points in a round without mistakes,
// and a round with a mistake costs one life. Ten rounds or no life left end the game; after the tenth round
// each life left is worth 250. Score, round and lives live on the root, which the result screen books from.
//
// Every round starts by leaving for the frame "next" and coming back to "game", so the round's children
// (word buttons, tick boxes, markers, hearts, check button) are created afresh with no listener of the round
// before. Every timer the game makes is kept, so leaving the game stops all of them: no tick may change the
// root's score or lives once the result screen has booked it.
#pragma once

#include <string>

#include "runtime/clock/Timer.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class SpellingCheckGame : public rt::MovieClip {
public:
    // Frames of the message panel `info`: the phase of the round.
    enum InfoPanelFrame {
        kInfoPlaying = 1,     // the words are up and the clock runs
        kInfoBonus = 2,       // a round without mistakes: the seconds left are being added
        kInfoNext = 3,        // the round is over; the check button offers the next one
        kInfoOutOfLives = 4,  // no life left
        kInfoLastRound = 5,   // all ten rounds played; the lives left are being paid
        kInfoIntro = 6,       // the round's intro, with its bar `scaler` that starts the round
    };
    // Frames of a word button's tick box `check`.
    enum TickFrame { kTickOff = 1, kTickOn = 2 };
    // Frames of a word button's result marker `bonus`.
    enum MarkerFrame { kMarkRight = 1, kMarkWrong = 2, kMarkRevealed = 3 };
    // Frames of a heart of `mcLives`: a life, and the look of the last life (heart `l0` only).
    enum HeartFrame { kHeartLife = 1, kHeartLastLife = 2 };

    SpellingCheckGame();
    ~SpellingCheckGame() override;

    // ---- children placed on frame 1 ----
    rt::MovieClipPtr wordButton(int n) const;  // b1 to b4: `tf_word`, the tick box `check`, the marker `bonus`
    rt::MovieClipPtr btnCheck() const { return child<rt::MovieClip>("btnCheck"); }  // caption `tf_info`
    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }
    rt::MovieClipPtr info() const { return child<rt::MovieClip>("info"); }
    rt::MovieClipPtr mcLives() const { return child<rt::MovieClip>("mcLives"); }  // hearts l0 to l4
    rt::TextFieldPtr tf_extralives() const { return child<rt::TextField>("tf_extralives"); }
    rt::TextFieldPtr tf_limit() const { return child<rt::TextField>("tf_limit"); }
    rt::TextFieldPtr tf_round() const { return child<rt::TextField>("tf_round"); }
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }

    // ---- round state ----
    rt::Value a;            // the word list: arrays of two or three strings, reordered by setWord4
    double total = 0;       // number of word buttons
    double limit = 0;       // seconds left; counted down again by the time bonus
    double lives = 0;       // the root's lives when the round began
    double checkNum = 0;    // the button the next check tick judges (5 once all four are judged)
    rt::TimerPtr tmLimit;   // the round clock
    bool mistake = false;   // a word of this round has been judged wrong
    rt::TimerPtr tmBonus;   // the time bonus of the latest bonus phase

    // ---- frame scripts ----
    void setUpRound();    // label "game": the round set-up
    void restartRound();  // label "next": straight back to "game"

    // ---- the game ----
    void countdown4(rt::Event* e = nullptr);     // a tick of the round clock
    void initGame();                             // hearts, word buttons and words of the round, then the intro
    void startLimit();                           // the intro bar's end: the clock starts and the words show
    void checkMe(rt::Event* e);                  // a press on a word button toggles its tick
    void goCheck(rt::Event* e = nullptr);        // the check button (or the clock at 0) starts the check
    void showCorrect(rt::Event* e);              // after the check, a press shows a word's right spelling
    void goNext(rt::Event* e = nullptr);         // the check button after the round: next round or the end
    void endGame4(rt::Event* e = nullptr);       // the exit button and the end of the game: to "over"
    void checkRes(rt::Event* e = nullptr);       // one tick of the check: judges the next word button
    void enableNext();                           // the bonus has run out: the check button offers what follows
    void addLivesBonus(rt::Event* e = nullptr);  // after the tenth round: one life left becomes points
    void addBonus(rt::Event* e = nullptr);       // one tick of the time bonus
    void setWord4();                             // draws the four words of the round

    // The check ticks and the lives bonus, kept so that leaving the game can stop them (null until made).
    const rt::TimerPtr& checkTimer() const { return tmCheck_; }
    const rt::TimerPtr& livesTimer() const { return tmLives_; }

    static constexpr int kRounds = 10;
    static constexpr double kRoundSeconds = 45;
    static constexpr double kWordPoints = 25;
    static constexpr double kLifePoints = 250;

private:
    static constexpr int kGame = 12;  // its copy of the misspelling list
    static constexpr int kHearts = 5;
    static constexpr int kButtons = 4;

    static void sendTo(const rt::MovieClipPtr& c, int frame);
    static rt::MovieClipPtr childClip(const rt::MovieClipPtr& parent, const std::string& name);
    static void makeButton(const rt::MovieClipPtr& c, bool hand);
    rt::MovieClipPtr heart(int n) const;
    void setLabel(const std::string& text);
    void showScore();
    void playSound(const rt::Value& sound, double volume);
    // Turns the lives the running lives bonus has not reached yet into points at once, and stops it.
    void creditLivesBonus();
    // Stops and detaches every timer of the game (nothing of this game ticks afterwards).
    void stopTimers();
    void leftStage(rt::Event& e);

    rt::TimerPtr tmCheck_;
    rt::TimerPtr tmLives_;
};

}  // namespace lark
