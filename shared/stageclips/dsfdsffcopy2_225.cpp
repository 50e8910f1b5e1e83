// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/dsfdsffcopy2_225.h"

namespace lark {

RT_SYMBOL(dsfdsffcopy2_225);

}  // namespace lark
