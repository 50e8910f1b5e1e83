#include "shared/stageclips/sssww_2100.h"

namespace lark {

RT_SYMBOL(sssww_2100);

}  // namespace lark
