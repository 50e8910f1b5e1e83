// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Dot.h"

namespace lark {

Dot::Dot() : rt::MovieClip("Dot") {}

RT_SYMBOL(Dot);

}  // namespace lark
