// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/ssswwcopy_2102.h"

namespace lark {

RT_SYMBOL(ssswwcopy_2102);

}  // namespace lark
