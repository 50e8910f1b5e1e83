// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/dsfdsff_2185.h"

namespace lark {

RT_SYMBOL(dsfdsff_2185);

}  // namespace lark
