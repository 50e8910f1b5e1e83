// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/t5.h"

namespace lark {

t5::t5() : rt::MovieClip("t5") {}

RT_SYMBOL(t5);

}  // namespace lark
