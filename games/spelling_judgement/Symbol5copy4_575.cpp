/*
 * Defines `Symbol5copy4_575` through `RT_SYMBOL`; its base class holds the clip on frame 1.
 */
#include "games/spelling_judgement/Symbol5copy4_575.h"

namespace lark {

RT_SYMBOL(Symbol5copy4_575);

}  // namespace lark
