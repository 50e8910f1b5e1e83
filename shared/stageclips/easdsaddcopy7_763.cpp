// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/easdsaddcopy7_763.h"

namespace lark {

RT_SYMBOL(easdsaddcopy7_763);

}  // namespace lark
