// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/easdadsadcopy_447.h"

namespace lark {

RT_SYMBOL(easdadsadcopy_447);

}  // namespace lark
