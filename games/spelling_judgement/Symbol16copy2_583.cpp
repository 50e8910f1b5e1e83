/*
 * Registers game 13's badge clip; its frame-1 rest comes from StopOnFrameClip.
 */
#include "games/spelling_judgement/Symbol16copy2_583.h"

namespace lark {

RT_SYMBOL(Symbol16copy2_583);

}  // namespace lark
