// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/Symbol131_2186.h"

namespace lark {

RT_SYMBOL(Symbol131_2186);

}  // namespace lark
