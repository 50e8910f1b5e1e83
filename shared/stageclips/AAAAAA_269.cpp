#include "shared/stageclips/AAAAAA_269.h"

namespace lark {

RT_SYMBOL(AAAAAA_269);

}  // namespace lark
