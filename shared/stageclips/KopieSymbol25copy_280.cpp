// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/KopieSymbol25copy_280.h"

namespace lark {

RT_SYMBOL(KopieSymbol25copy_280);

}  // namespace lark
