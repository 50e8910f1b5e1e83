// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/KopieSymbol13423_tc_2287.h"

namespace lark {

RT_SYMBOL(KopieSymbol13423_tc_2287);

}  // namespace lark
