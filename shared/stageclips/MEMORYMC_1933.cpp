// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/MEMORYMC_1933.h"

namespace lark {

RT_SYMBOL(MEMORYMC_1933);

}  // namespace lark
