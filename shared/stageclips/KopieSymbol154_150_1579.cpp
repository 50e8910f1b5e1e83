// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/KopieSymbol154_150_1579.h"

namespace lark {

RT_SYMBOL(KopieSymbol154_150_1579);

}  // namespace lark
