/*
 * Registers game 12's word-button card and stops it on frame 1 until the game moves it.
 */
#include "games/spelling_judgement/Symbol16copy3_568.h"

namespace lark {

RT_SYMBOL(Symbol16copy3_568);

Symbol16copy3_568::Symbol16copy3_568() { addFrameScript(1, [this] { frame1(); }); }

void Symbol16copy3_568::frame1() { stop(); }

}  // namespace lark
