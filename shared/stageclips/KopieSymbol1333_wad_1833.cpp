// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/KopieSymbol1333_wad_1833.h"

namespace lark {

RT_SYMBOL(KopieSymbol1333_wad_1833);

}  // namespace lark
