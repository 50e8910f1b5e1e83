#include "shared/stageclips/Symbol2_2220.h"

namespace lark {

RT_SYMBOL(Symbol2_2220);

}  // namespace lark
