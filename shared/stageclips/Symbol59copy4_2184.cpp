// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/Symbol59copy4_2184.h"

namespace lark {

RT_SYMBOL(Symbol59copy4_2184);

}  // namespace lark
