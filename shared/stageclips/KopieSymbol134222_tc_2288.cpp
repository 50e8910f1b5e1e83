#include "shared/stageclips/KopieSymbol134222_tc_2288.h"

namespace lark {

RT_SYMBOL(KopieSymbol134222_tc_2288);

}  // namespace lark
