/*
 * Holds the mark stopped on frame 1 and sends it back there when either answer animation reaches
 * its last frame.
 */
#include "games/trivia/QuizResultMark.h"

namespace lark {

RT_SYMBOL(QuizResultMark);

QuizResultMark::QuizResultMark() {
    addFrameScript(kIdle, [this] { stop(); });
    addFrameScript(kRightRunEnd, [this] { rest(); });
    addFrameScript(kWrongRunEnd, [this] { rest(); });
}

void QuizResultMark::rest() { gotoAndStop(rt::Value(kIdle)); }

}  // namespace lark
