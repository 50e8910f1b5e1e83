#include "shared/stageclips/bc_571.h"

namespace lark {

RT_SYMBOL(bc_571);

}  // namespace lark
