// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/Mark_2270.h"

namespace lark {

RT_SYMBOL(Mark_2270);

}  // namespace lark
