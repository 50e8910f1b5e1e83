#include "shared/stageclips/easdsaddcopy3_681.h"

namespace lark {

RT_SYMBOL(easdsaddcopy3_681);

}  // namespace lark
