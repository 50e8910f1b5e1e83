// Symbol `GameGrammar_809`: game 37, "GRAMMAR TEST". Ten questions, each two sentences on two buttons: one
// holds a typical learner's error, the other is its correct form. A right tap earns the seconds left of the
// question's 60; a wrong one costs 15 points and one of three lives. After an answer the marks show which
// sentence was right and a continue button waits. The third wrong answer ends the game at once; the exit
// button books the score reached. In relax mode the countdown stands still (every right answer earns 60), no
// life is lost, and the hearts, the countdown and the score are out of sight.
//
// Every question is the frame "game" entered afresh from the frame "next", so the option buttons, marks and
// countdown come back in their authored state, and a new clock is made for it.
#pragma once

#include <memory>
#include <string>

#include "runtime/clock/Timer.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/sound/Sound.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class GrammarTestGame : public rt::MovieClip {
public:
    enum Frame { kSetUp = 1, kQuestion = 2, kBetween = 3 };
    // Frames of the marks `t1`, `t2` and of the countdown `mcTimer`.
    enum MarkFrame { kMarkRight = 2, kMarkWrong = 3 };
    enum TimerFrame { kTimerRight = 3, kTimerWrong = 4 };

    static constexpr double kQuestions = 10;
    static constexpr double kQuestionSeconds = 60;
    static constexpr double kLives = 3;
    static constexpr double kWrongPoints = 15;
    static constexpr double kOptionTextSize = 24;
    static constexpr double kHeartsParkedY = -3000;  // the hearts' place in relax mode

    GrammarTestGame();
    ~GrammarTestGame() override;

    // ---- instances ----
    rt::MovieClipPtr scaler() const { return child<rt::MovieClip>("scaler"); }  // frame 1's bar
    rt::MovieClipPtr option(int n) const;                                        // o1, o2: `tf_word`
    rt::MovieClipPtr mark(int n) const;                                          // t1, t2
    rt::MovieClipPtr heart(int n) const;                                         // l1 to l3
    rt::MovieClipPtr mcTimer() const { return child<rt::MovieClip>("mcTimer"); }  // `tf_time`
    rt::MovieClipPtr btnNext() const { return child<rt::MovieClip>("btnNext"); }
    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }
    rt::MovieClipPtr mcPractice() const { return child<rt::MovieClip>("mcPractice"); }  // on frame "next"
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }
    rt::TextFieldPtr tf_level() const { return child<rt::TextField>("tf_level"); }
    static rt::TextFieldPtr wordOf(const rt::MovieClipPtr& option);  // its `tf_word`

    // ---- state ----
    rt::Value a1;              // the sentence bank: [wrong, correct] pairs
    rt::Value a_words;         // the same array, shuffled: the questions in order
    double current = 0;        // index in `a_words` of the question
    double level = 1;          // number of the question, from 1
    double maxLevels = kQuestions;
    double lives = kLives;
    double score = 0;
    double limit = kQuestionSeconds;  // seconds left: what a right answer earns
    double total = 2;          // option buttons
    bool allow = true;         // the question may be answered
    rt::TimerPtr tm;           // the countdown of the question

    // ---- frames and handlers ----
    void setUp();                             // frame 1
    void startQuestion();                     // frame "game"
    void betweenQuestions();                  // frame "next"
    void initWords();
    void goStart();
    void initOptions();
    void chooseOption(rt::Event& e);
    void countdown(rt::Event* e = nullptr);
    void removeListeners();
    void showNext(rt::Event* e = nullptr);
    void goNext();
    void endPractice();
    void exitOver(rt::Event* e = nullptr);
    // Plays `sound` at `volume` whatever the stored mute flag says (the global volume still applies).
    void playSound(const std::shared_ptr<rt::Sound>& sound, double volume, double loops = 0, double startTime = 0);

    // The side of the correct sentence for a draw in [0, 1): 1 or 2 with equal chance.
    static int correctSide(double draw);
    // How far an option's text moves from where it stands, by the height of its wrapped text.
    static double textOffset(double textHeight);

private:
    bool relaxed() const;
    void leftStage(rt::Event& e);
    bool ended_ = false;
};

}  // namespace lark
