#include "shared/stageclips/bcc_Symbol58_445.h"

namespace lark {

RT_SYMBOL(bcc_Symbol58_445);

}  // namespace lark
