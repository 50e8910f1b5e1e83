// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/Mark_heart_2246.h"

namespace lark {

RT_SYMBOL(Mark_heart_2246);

}  // namespace lark
