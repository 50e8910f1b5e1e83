// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/t3.h"

namespace lark {

t3::t3() : rt::MovieClip("t3") {}

RT_SYMBOL(t3);

}  // namespace lark
