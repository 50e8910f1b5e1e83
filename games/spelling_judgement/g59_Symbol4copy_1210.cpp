/*
 * Defines the level-failed panel through `RT_SYMBOL`; its base sends its next button to "repeat".
 */
#include "games/spelling_judgement/g59_Symbol4copy_1210.h"

namespace lark {

RT_SYMBOL(g59_Symbol4copy_1210);

}  // namespace lark
