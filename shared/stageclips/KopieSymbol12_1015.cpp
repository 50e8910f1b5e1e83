// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/KopieSymbol12_1015.h"

namespace lark {

RT_SYMBOL(KopieSymbol12_1015);

}  // namespace lark
