// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/Symbol50copy2_2179.h"

namespace lark {

RT_SYMBOL(Symbol50copy2_2179);

}  // namespace lark
