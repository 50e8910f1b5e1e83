// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/bc_571.h"

namespace lark {

RT_SYMBOL(bc_571);

}  // namespace lark
