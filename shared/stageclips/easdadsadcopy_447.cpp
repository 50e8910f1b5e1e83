#include "shared/stageclips/easdadsadcopy_447.h"

namespace lark {

RT_SYMBOL(easdadsadcopy_447);

}  // namespace lark
