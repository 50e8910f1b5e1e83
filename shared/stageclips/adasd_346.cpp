// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/adasd_346.h"

namespace lark {

RT_SYMBOL(adasd_346);

}  // namespace lark
