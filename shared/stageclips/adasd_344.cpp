#include "shared/stageclips/adasd_344.h"

namespace lark {

RT_SYMBOL(adasd_344);

}  // namespace lark
