/*
 * Defines `g59_Symbol3copy2_1198` through `RT_SYMBOL`; its base class holds the heart on frame 1.
 */
#include "games/spelling_judgement/g59_Symbol3copy2_1198.h"

namespace lark {

RT_SYMBOL(g59_Symbol3copy2_1198);

}  // namespace lark
