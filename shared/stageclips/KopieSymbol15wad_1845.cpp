// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/KopieSymbol15wad_1845.h"

namespace lark {

RT_SYMBOL(KopieSymbol15wad_1845);

}  // namespace lark
