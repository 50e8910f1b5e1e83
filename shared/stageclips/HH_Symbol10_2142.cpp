// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/HH_Symbol10_2142.h"

namespace lark {

RT_SYMBOL(HH_Symbol10_2142);

}  // namespace lark
