#include "shared/stageclips/Mark_heart_2246.h"

namespace lark {

RT_SYMBOL(Mark_heart_2246);

}  // namespace lark
