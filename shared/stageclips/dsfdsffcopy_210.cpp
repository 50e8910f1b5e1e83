// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/dsfdsffcopy_210.h"

namespace lark {

RT_SYMBOL(dsfdsffcopy_210);

}  // namespace lark
