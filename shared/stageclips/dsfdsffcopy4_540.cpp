// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/dsfdsffcopy4_540.h"

namespace lark {

RT_SYMBOL(dsfdsffcopy4_540);

}  // namespace lark
