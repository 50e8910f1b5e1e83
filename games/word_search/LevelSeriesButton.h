// Symbol `Symbol1_150_1555`: a level button of game 81's level screen (`holder.b1` to `b15`). The screen
// writes its texts, its finished mark `bc` (frame 1 not finished, 2 finished), its level `num` and its
// category `word`; a category longer than 13 characters scrolls in `tf_cat`, one step every half second,
// showing windows from positions 0 to length - 13 and then from 0 again. The scrolling stops when the screen
// asks (endTimer) and when the button leaves the stage.
#pragma once

#include <string>

#include "runtime/clock/Timer.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class LevelSeriesButton : public rt::MovieClip {
public:
    LevelSeriesButton();
    ~LevelSeriesButton() override;

    static constexpr int kWindow = 13;
    static constexpr double kStepMs = 500;

    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::TextFieldPtr tf_cat() const { return child<rt::TextField>("tf_cat"); }
    rt::TextFieldPtr tf_level() const { return child<rt::TextField>("tf_level"); }
    rt::TextFieldPtr tf_best() const { return child<rt::TextField>("tf_best"); }

    std::string word;       // the category, upper case
    double init_pos = 0;    // where the next window starts
    double step = 0;        // how many characters the next window asks for
    double num = 0;         // the level the button starts (the level screen's)
    rt::TimerPtr tm;

    void frame1();
    void startTimer();
    void endTimer();
    void spell(rt::Event* e = nullptr);

private:
    void leftStage(rt::Event& e);
};

}  // namespace lark
