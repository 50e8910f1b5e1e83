// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/ssswwcopy2_2103.h"

namespace lark {

RT_SYMBOL(ssswwcopy2_2103);

}  // namespace lark
