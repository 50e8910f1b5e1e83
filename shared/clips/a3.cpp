// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/a3.h"

namespace lark {

a3::a3() : rt::MovieClip("a3") {}

RT_SYMBOL(a3);

}  // namespace lark
