// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/a4.h"

namespace lark {

a4::a4() : rt::MovieClip("a4") {}

RT_SYMBOL(a4);

}  // namespace lark
