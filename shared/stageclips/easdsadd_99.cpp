// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/easdsadd_99.h"

namespace lark {

RT_SYMBOL(easdsadd_99);

}  // namespace lark
