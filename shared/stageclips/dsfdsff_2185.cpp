#include "shared/stageclips/dsfdsff_2185.h"

namespace lark {

RT_SYMBOL(dsfdsff_2185);

}  // namespace lark
