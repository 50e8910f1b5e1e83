// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/KopieSymbol134222_tc_2288.h"

namespace lark {

RT_SYMBOL(KopieSymbol134222_tc_2288);

}  // namespace lark
