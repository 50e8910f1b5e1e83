// Game 12, "SPELLING CHECK": four words a round, each spelled right or taken from the misspelling list. The
// player ticks the words spelled right and presses the check button; the words are judged one by one (+25 for
// each judged right), the seconds left become points in a round without mistakes, and a round with a mistake
// costs one life. Ten rounds or no life left end the game; after the tenth round each life left is worth 250.
// Score, round and lives live on the root, which the result screen books from.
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

class MainTimeline;

class game12_549 : public rt::MovieClip {
public:
    game12_549();
    ~game12_549() override;

    // ---- children placed on frame 1 (bound again by every round's set-up; null when missing) ----
    rt::MovieClipPtr b1, b2, b3, b4;
    rt::MovieClipPtr btnCheck;
    rt::MovieClipPtr btnExit;
    rt::MovieClipPtr info;
    rt::MovieClipPtr mcLives;
    rt::TextFieldPtr tf_extralives;
    rt::TextFieldPtr tf_limit;
    rt::TextFieldPtr tf_round;
    rt::TextFieldPtr tf_score;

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
    void frame1();  // the round set-up (label "game")
    void frame2();  // label "next": straight back to "game"

    // ---- the game ----
    void countdown4(rt::Event* e = nullptr);
    void initGame();
    void startLimit();
    void checkMe(rt::Event* e);
    void goCheck(rt::Event* e = nullptr);
    void showCorrect(rt::Event* e);
    void goNext(rt::Event* e = nullptr);
    void endGame4(rt::Event* e = nullptr);
    void checkRes(rt::Event* e = nullptr);
    void enableNext();
    void addLivesBonus(rt::Event* e = nullptr);
    void addBonus(rt::Event* e = nullptr);
    void setWord4();
    double randomSort(const rt::Value& x, const rt::Value& y);

    // The check ticks and the lives bonus, kept so that leaving the game can stop them (null until made).
    const rt::TimerPtr& checkTimer() const { return tmCheck_; }
    const rt::TimerPtr& livesTimer() const { return tmLives_; }

    std::string className() const override { return "game12_549"; }

private:
    void bindChildren();
    void exposeMembers();
    std::shared_ptr<MainTimeline> mainRoot() const;
    rt::MovieClipPtr wordButton(int n) const;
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
