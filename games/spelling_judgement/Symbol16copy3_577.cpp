/*
 * Registers game 13's pre-load bar; its frame-1 rest comes from StopOnFrameClip.
 */
#include "games/spelling_judgement/Symbol16copy3_577.h"

namespace lark {

RT_SYMBOL(Symbol16copy3_577);

}  // namespace lark
