/*
 * Defines `g59_Symbol31_1208` through `RT_SYMBOL`; its base class holds the marker on frame 1.
 */
#include "games/spelling_judgement/g59_Symbol31_1208.h"

namespace lark {

RT_SYMBOL(g59_Symbol31_1208);

}  // namespace lark
