// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/a7.h"

namespace lark {

a7::a7() : rt::MovieClip("a7") {}

RT_SYMBOL(a7);

}  // namespace lark
