// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/HH_Symbol3_2141.h"

namespace lark {

RT_SYMBOL(HH_Symbol3_2141);

}  // namespace lark
