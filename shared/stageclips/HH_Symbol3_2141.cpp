#include "shared/stageclips/HH_Symbol3_2141.h"

namespace lark {

RT_SYMBOL(HH_Symbol3_2141);

}  // namespace lark
