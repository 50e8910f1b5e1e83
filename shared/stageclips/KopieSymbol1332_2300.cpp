// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/KopieSymbol1332_2300.h"

namespace lark {

RT_SYMBOL(KopieSymbol1332_2300);

}  // namespace lark
