#include "shared/stageclips/count_642.h"

namespace lark {

RT_SYMBOL(count_642);

}  // namespace lark
