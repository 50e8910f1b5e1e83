#include "shared/stageclips/Symbol59copy4_2184.h"

namespace lark {

RT_SYMBOL(Symbol59copy4_2184);

}  // namespace lark
