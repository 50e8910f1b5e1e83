#include "shared/stageclips/adasd_346.h"

namespace lark {

RT_SYMBOL(adasd_346);

}  // namespace lark
