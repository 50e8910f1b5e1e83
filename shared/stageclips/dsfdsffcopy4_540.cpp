#include "shared/stageclips/dsfdsffcopy4_540.h"

namespace lark {

RT_SYMBOL(dsfdsffcopy4_540);

}  // namespace lark
