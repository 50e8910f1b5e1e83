// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/KopieSymbol1343_tc_2286.h"

namespace lark {

RT_SYMBOL(KopieSymbol1343_tc_2286);

}  // namespace lark
