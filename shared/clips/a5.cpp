// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/a5.h"

namespace lark {

a5::a5() : rt::MovieClip("a5") {}

RT_SYMBOL(a5);

}  // namespace lark
