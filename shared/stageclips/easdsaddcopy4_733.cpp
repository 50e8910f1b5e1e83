// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/easdsaddcopy4_733.h"

namespace lark {

RT_SYMBOL(easdsaddcopy4_733);

}  // namespace lark
