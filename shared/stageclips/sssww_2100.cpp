// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/sssww_2100.h"

namespace lark {

RT_SYMBOL(sssww_2100);

}  // namespace lark
