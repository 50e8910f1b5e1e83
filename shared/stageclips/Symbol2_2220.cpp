// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/Symbol2_2220.h"

namespace lark {

RT_SYMBOL(Symbol2_2220);

}  // namespace lark
