// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/count_642.h"

namespace lark {

RT_SYMBOL(count_642);

}  // namespace lark
