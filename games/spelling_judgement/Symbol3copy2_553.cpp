/*
 * Registers game 12's tick box and holds it unticked on frame 1 until the game changes it.
 */
#include "games/spelling_judgement/Symbol3copy2_553.h"

namespace lark {

RT_SYMBOL(Symbol3copy2_553);

Symbol3copy2_553::Symbol3copy2_553() { addFrameScript(1, [this] { frame1(); }); }

void Symbol3copy2_553::frame1() { stop(); }

}  // namespace lark
