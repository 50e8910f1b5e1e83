#include "games/word_search/LevelSeriesBackground.h"

#include "games/word_search/LevelSeriesScreen.h"

namespace lark {

RT_SYMBOL(LevelSeriesBackground);

LevelSeriesBackground::LevelSeriesBackground() { addFrameScript(1, [this] { frame1(); }); }

void LevelSeriesBackground::frame1() {
    stop();
    auto screen = host<LevelSeriesScreen>();
    // On the stored style (style 1 is the frame shown: nothing runs again).
    if (screen) gotoAndStop(rt::Value(screen->storedNumber("bg")));
}

}  // namespace lark
