// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/MarkSS_2308.h"

namespace lark {

RT_SYMBOL(MarkSS_2308);

}  // namespace lark
