// The themed quiz engine: the game logic of the eight trivia quizzes (games 112, 111, 101, 96, 92, 76, 64 and
// 45), each a symbol class deriving from it with its own row of ThemedQuizSettings and its own bank. A game
// draws `questions` rows of its shuffled bank and shows each with two or three answers, upper-cased, on the
// answer buttons o1 to o3; five hearts count the lives. How a question closes, what the clock does and how the
// game ends depend on the settings' form (see ThemedQuizSettings).
//
// Timeline: frame 1 sets the game up and runs the loading bar `scaler`, whose end goes to "game"; the frame
// "game" is the question screen, rebuilt from the document on every entry (fresh buttons at their laid-out
// places, alpha 1, no listeners, o3 shown), so the 40 or 80 px lift and the relax shift of the central mark are
// measured from there; the frame "next" moves on or ends the game.
//
// Leaving the game by any road (its exit, the last life, the clock, the last question, a challenge target, the
// root going elsewhere) stops its clock and its answer timer and drops its tweens: nothing of a left game moves
// on to a next question or acts on the root.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/trivia/ThemedQuizSettings.h"
#include "runtime/clock/Timer.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class MainTimeline;

class ThemedQuiz : public rt::MovieClip {
public:
    enum GameFrame { kSetUp = 1, kQuestion = 2, kNext = 3 };
    // Frames of heart l0: a life, and the look of the last life.
    enum HeartFrame { kHeartLife = 1, kHeartLastLife = 2 };
    // Frames of the next button: on to the next question; finishing the game (shown on the last question).
    enum NextButtonFrame { kNextQuestion = 1, kFinishGame = 2 };
    // The central mark `tick`: idle on frame 1, the right-answer run from frame 2, the wrong-answer run from
    // its label "wrong".
    enum MarkFrame { kMarkIdle = 1, kMarkRightRun = 2 };
    // The frame of bc1 on the idioms screen.
    enum IdiomCardFrame { kIdiomCardShown = 2 };

    static constexpr double kAnswerDelayMs = 200;   // from a right answer to the question's close
    static constexpr double kBarWidth = 200;        // the loading bar's full width
    static constexpr double kHeartSlide = 200;      // a lost heart slides this far up (SlideUp)
    static constexpr double kHeartTargetX = 140, kHeartTargetY = -290;  // where the bonus hearts fly
    static constexpr double kQuestionCentreY = -140;  // the centred question's middle (centreQuestion)
    static constexpr double kFlyRightX = 1000, kFlyLeftX = -650;  // a wrongly tapped idioms button flies here
    static constexpr double kFlySeconds = 0.25;
    static constexpr double kBackgroundBase = 48;  // the answer background's laid-out height

    explicit ThemedQuiz(const ThemedQuizSettings& settings);
    ~ThemedQuiz() override;

    const ThemedQuizSettings& settings() const { return settings_; }

    // ---- instances of the question screen ----
    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }
    rt::MovieClipPtr btnNext() const { return child<rt::MovieClip>("btnNext"); }  // next-button form only
    rt::MovieClipPtr heart(int i) const;         // l0 to l4; heart i stands for life i + 1
    rt::MovieClipPtr answerButton(int n) const;  // o1 to o3: `tf_word`, and `bc` where the answer has a background
    rt::MovieClipPtr tick() const { return child<rt::MovieClip>("tick"); }  // the central mark
    rt::MovieClipPtr bc1() const { return child<rt::MovieClip>("bc1"); }    // the question card
    rt::MovieClipPtr scaler() const { return child<rt::MovieClip>("scaler"); }  // the loading bar (frame 1)
    rt::TextFieldPtr tf_level() const { return child<rt::TextField>("tf_level"); }
    rt::TextFieldPtr tf_limit() const { return child<rt::TextField>("tf_limit"); }
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }
    rt::TextFieldPtr tf_text() const { return child<rt::TextField>("tf_text"); }
    // Parts of an answer button.
    static rt::TextFieldPtr answerText(const rt::MovieClipPtr& button);
    static rt::MovieClipPtr answerBackground(const rt::MovieClipPtr& button);
    rt::MovieClipPtr answerMark(const rt::MovieClipPtr& button) const;  // null where the game sets no mark

    // ---- state ----
    double score = 0;      // never below 0
    rt::Value a_words;     // the shuffled bank (the same array as a1)
    rt::Value a1;          // the bank as read at set-up
    int current = 0;       // row of a_words on screen
    int level = 1;         // number of the question on screen, 1 to maxLevels
    int maxLevels = 0;     // questions per game
    int lives = 0;
    double limit = 0;      // seconds left on the clock
    double tempLimit = 0;  // the clock carried from one question screen to the next (flowing form)
    int total = 3;         // answer buttons of the question on screen
    bool allow = true;     // the question on screen takes answers
    int smer = 1;          // idioms: the side the next wrongly tapped button flies to (1 right, 0 left)
    rt::TimerPtr tm;       // the 1-second clock of the question screen

    // ---- frame scripts ----
    void setUpGame();     // frame 1: bank, shuffle, loading bar
    void openQuestion();  // "game": the question screen
    void moveOn();        // "next": the next question, or the end of the game

    // ---- the game ----
    void initWords();                          // shuffles a1 with randomSort; a_words is a1
    void goStart();                            // the loading bar's end: to "game"
    void initOptions();                        // writes the question and its answers, stacks the buttons
    void chooseOption(rt::Event* e);           // a press on an answer button
    void addScore(double n);
    void showNext(rt::Event* e = nullptr);     // the question closes
    void hideHeart(const rt::Value& heart);    // the end of a bonus heart's flight
    void removeListeners();                    // stops the clock; the challenge stop hook of game 45 calls it
    void countdown(rt::Event* e);              // a tick of the clock
    void decreaseLife();
    void setLives();
    void goExit(rt::Event* e = nullptr);       // the exit button, the last life, the clock at 0: "over"
    void goNext(rt::Event* e);                 // the next button

    // Seconds as clock text: "00:45", "04:00", "01:02:05".
    static std::string convertToHHMMSS(double seconds);
    static std::string doubleDigitFormat(double n);
    // The shuffle's comparison: a coin toss, never 0.
    static double randomSort(const rt::Value& a, const rt::Value& b);

    // The answers of the row on screen, upper-cased: the right one, then the wrong ones in the order they
    // fill the buttons.
    std::string rightAnswer() const;
    std::vector<std::string> wrongAnswers() const;
    // True once the game has been left: nothing of it acts any more.
    bool hasLeft() const { return left_; }
    const rt::TimerPtr& answerTimer() const { return answerTimer_; }

private:
    using Form = ThemedQuizSettings::Form;

    MainTimeline* root() const;
    bool relax() const;
    rt::Value row() const;
    std::string clockText(double seconds) const;
    void fitBackground(const rt::MovieClipPtr& button);
    void applyAnswerSize(const rt::MovieClipPtr& button);
    void markButton(const rt::MovieClipPtr& button, const char* label);
    void flyOff(const rt::MovieClipPtr& button);
    void payLivesBonus();
    void tween(const rt::DisplayObjectPtr& target, rt::Value params);
    void playSound(const rt::Value& sound, double volume);
    void traceChosen();
    // Stops the clock and the answer timer and drops every tween of the game.
    void stopEverything();
    void leftStage(rt::Event& e);

    const ThemedQuizSettings& settings_;
    rt::TimerPtr answerTimer_;
    std::vector<std::weak_ptr<rt::DisplayObject>> tweened_;
    bool left_ = false;
};

}  // namespace lark
