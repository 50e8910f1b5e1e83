// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/adasd_344.h"

namespace lark {

RT_SYMBOL(adasd_344);

}  // namespace lark
