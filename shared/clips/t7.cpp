// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/t7.h"

namespace lark {

t7::t7() : rt::MovieClip("t7") {}

RT_SYMBOL(t7);

}  // namespace lark
