// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/t6.h"

namespace lark {

t6::t6() : rt::MovieClip("t6") {}

RT_SYMBOL(t6);

}  // namespace lark
