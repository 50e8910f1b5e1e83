// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/KopieSymbol11_841.h"

namespace lark {

RT_SYMBOL(KopieSymbol11_841);

}  // namespace lark
