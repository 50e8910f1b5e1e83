#include "shared/stageclips/KopieSymbol1343_tc_2286.h"

namespace lark {

RT_SYMBOL(KopieSymbol1343_tc_2286);

}  // namespace lark
