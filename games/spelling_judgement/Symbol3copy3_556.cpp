/*
 * Registers the word button's result marker and holds it on frame 1 until the game picks a result
 * frame.
 */
#include "games/spelling_judgement/Symbol3copy3_556.h"

namespace lark {

RT_SYMBOL(Symbol3copy3_556);

Symbol3copy3_556::Symbol3copy3_556() { addFrameScript(1, [this] { frame1(); }); }

void Symbol3copy3_556::frame1() { stop(); }

}  // namespace lark
