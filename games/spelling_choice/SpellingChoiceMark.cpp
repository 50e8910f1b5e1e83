/*
 * Registers the mark's frame scripts: the clip halts on the rest frame, and at the end of the
 * right or the wrong run it jumps back to rest.
 */
#include "games/spelling_choice/SpellingChoiceMark.h"

namespace lark {

RT_SYMBOL(SpellingChoiceMark);

SpellingChoiceMark::SpellingChoiceMark() {
    addFrameScript(kRest, [this] { stop(); });
    addFrameScript(kRightEnd, [this] { gotoAndStop(rt::Value(kRest)); });
    addFrameScript(kWrongEnd, [this] { gotoAndStop(rt::Value(kRest)); });
}

}  // namespace lark
