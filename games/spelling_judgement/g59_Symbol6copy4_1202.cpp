/*
 * Defines the time bar through `RT_SYMBOL`; its base class holds it on frame 1 while the game
 * scales it.
 */
#include "games/spelling_judgement/g59_Symbol6copy4_1202.h"

namespace lark {

RT_SYMBOL(g59_Symbol6copy4_1202);

}  // namespace lark
