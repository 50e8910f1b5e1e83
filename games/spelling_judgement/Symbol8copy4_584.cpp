/*
 * Frame scripts for an answer marker: frame 1 stops it, and reaching frame 7 sends it back to
 * frame 1 and stops it.
 */
#include "games/spelling_judgement/Symbol8copy4_584.h"

namespace lark {

RT_SYMBOL(Symbol8copy4_584);

Symbol8copy4_584::Symbol8copy4_584() {
    addFrameScript(1, [this] { frame1(); });
    addFrameScript(7, [this] { frame7(); });
}

void Symbol8copy4_584::frame1() { stop(); }

void Symbol8copy4_584::frame7() { gotoAndStop(rt::Value(1)); }

}  // namespace lark
