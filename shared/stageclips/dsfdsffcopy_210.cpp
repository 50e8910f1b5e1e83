#include "shared/stageclips/dsfdsffcopy_210.h"

namespace lark {

RT_SYMBOL(dsfdsffcopy_210);

}  // namespace lark
