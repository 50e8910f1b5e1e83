// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/KopieSymbol133_117.h"

namespace lark {

RT_SYMBOL(KopieSymbol133_117);

}  // namespace lark
