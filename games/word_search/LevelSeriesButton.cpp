/*
 * Scrolls a category name too long for tf_cat as a sliding window, one step per tick of a
 * repeating half-second timer. startTimer begins the scroll, spell moves it on, and endTimer or
 * leaving the stage halts it.
 */
#include "games/word_search/LevelSeriesButton.h"

#include "runtime/value/Strings.h"
#include "shared/stageclips/ClipAccess.h"

namespace lark {

RT_SYMBOL_AS(LevelSeriesButton, "Symbol1_150_1555");

LevelSeriesButton::LevelSeriesButton() {
    expose("num", num);
    addFrameScript(1, [this] { frame1(); });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &LevelSeriesButton::leftStage);
}

LevelSeriesButton::~LevelSeriesButton() {
    if (tm) tm->stop();
}

void LevelSeriesButton::frame1() {
    init_pos = 1;
    step = kWindow;
}

void LevelSeriesButton::startTimer() {
    // Names that fit in the window stay still and get no timer.
    if (rt::str::length(word) <= kWindow) return;
    step = kWindow;
    init_pos = 0;
    tm = std::make_shared<rt::Timer>(kStepMs, 0);
    tm->addEventListener(rt::TimerEvent::TIMER, this, &LevelSeriesButton::spell);
    tm->start();
}

void LevelSeriesButton::endTimer() {
    init_pos = 0;
    if (tm) tm->stop();
}

void LevelSeriesButton::spell(rt::Event*) {
    setTextIf(tf_cat(), rt::str::substr(word, static_cast<int>(init_pos), static_cast<int>(step)));
    step += 1;
    init_pos += 1;
    // For a 16-character word the windows start at 0, 1, 2 and 3; after the fourth tick step is
    // 17, past the length, so both reset and the next tick shows position 0 again.
    if (rt::str::length(word) < step) {
        step = kWindow;
        init_pos = 0;
    }
}

// A button that leaves with its screen stops scrolling: nothing of the level screen ticks on.
void LevelSeriesButton::leftStage(rt::Event&) {
    if (!tm) return;
    tm->removeEventListener(rt::TimerEvent::TIMER, this, &LevelSeriesButton::spell);
    tm->stop();
}

}  // namespace lark
