// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/KopieSymbol22_1019.h"

namespace lark {

RT_SYMBOL(KopieSymbol22_1019);

}  // namespace lark
