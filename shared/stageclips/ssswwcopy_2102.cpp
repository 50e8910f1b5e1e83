#include "shared/stageclips/ssswwcopy_2102.h"

namespace lark {

RT_SYMBOL(ssswwcopy_2102);

}  // namespace lark
