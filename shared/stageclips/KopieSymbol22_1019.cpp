#include "shared/stageclips/KopieSymbol22_1019.h"

namespace lark {

RT_SYMBOL(KopieSymbol22_1019);

}  // namespace lark
