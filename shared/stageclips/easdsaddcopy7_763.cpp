#include "shared/stageclips/easdsaddcopy7_763.h"

namespace lark {

RT_SYMBOL(easdsaddcopy7_763);

}  // namespace lark
