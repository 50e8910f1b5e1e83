/*
 * Defines the level-complete panel through `RT_SYMBOL`; its base sends its next-level button to
 * "next".
 */
#include "games/spelling_judgement/g59_Symbol4_1205.h"

namespace lark {

RT_SYMBOL(g59_Symbol4_1205);

}  // namespace lark
