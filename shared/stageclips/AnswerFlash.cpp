/*
 * Declares AnswerFlash as symbol btnAns_717; the constructor's scripts return each finished flash
 * to the rest frame.
 */
#include "shared/stageclips/AnswerFlash.h"

namespace lark {

RT_SYMBOL_AS(AnswerFlash, "btnAns_717");

AnswerFlash::AnswerFlash() {
    addFrameScript(kRest, [this] { stop(); });
    addFrameScript(kRightFlashEnd, [this] { gotoAndStop(kRest); });
    addFrameScript(kWrongFlashEnd, [this] { gotoAndStop(kRest); });
}

}  // namespace lark
