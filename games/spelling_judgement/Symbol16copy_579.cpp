/*
 * Registers game 13's word card; its frame-1 rest comes from StopOnFrameClip.
 */
#include "games/spelling_judgement/Symbol16copy_579.h"

namespace lark {

RT_SYMBOL(Symbol16copy_579);

}  // namespace lark
