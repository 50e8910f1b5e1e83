#include "shared/stageclips/MarkSS_2308.h"

namespace lark {

RT_SYMBOL(MarkSS_2308);

}  // namespace lark
