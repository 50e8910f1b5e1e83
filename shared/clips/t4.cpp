// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/t4.h"

namespace lark {

t4::t4() : rt::MovieClip("t4") {}

RT_SYMBOL(t4);

}  // namespace lark
