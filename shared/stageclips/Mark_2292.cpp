// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/Mark_2292.h"

namespace lark {

RT_SYMBOL(Mark_2292);

}  // namespace lark
