#include "shared/stageclips/dsfdsffcopy2_225.h"

namespace lark {

RT_SYMBOL(dsfdsffcopy2_225);

}  // namespace lark
