/*
 * Registers a heart of `mcLives` and holds it on frame 1, showing a life, until the game changes
 * its frame.
 */
#include "games/spelling_judgement/Symbol4copy2_558.h"

namespace lark {

RT_SYMBOL(Symbol4copy2_558);

Symbol4copy2_558::Symbol4copy2_558() { addFrameScript(1, [this] { frame1(); }); }

void Symbol4copy2_558::frame1() { stop(); }

}  // namespace lark
