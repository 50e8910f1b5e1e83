/*
 * Registers game 12's message panel, which stops on frame 1 and otherwise rests on whichever phase
 * frame the game sends it to.
 */
#include "games/spelling_judgement/Symbol5copy3_563.h"

namespace lark {

RT_SYMBOL(Symbol5copy3_563);

Symbol5copy3_563::Symbol5copy3_563() { addFrameScript(1, [this] { frame1(); }); }

void Symbol5copy3_563::frame1() { stop(); }

}  // namespace lark
