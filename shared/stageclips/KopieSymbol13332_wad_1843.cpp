// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/KopieSymbol13332_wad_1843.h"

namespace lark {

RT_SYMBOL(KopieSymbol13332_wad_1843);

}  // namespace lark
