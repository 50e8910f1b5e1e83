// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/a6.h"

namespace lark {

a6::a6() : rt::MovieClip("a6") {}

RT_SYMBOL(a6);

}  // namespace lark
