#include "shared/stageclips/Symbol50copy2_2179.h"

namespace lark {

RT_SYMBOL(Symbol50copy2_2179);

}  // namespace lark
