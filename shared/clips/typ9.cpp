// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/typ9.h"

namespace lark {

typ9::typ9() : rt::MovieClip("typ9") {}

RT_SYMBOL(typ9);

}  // namespace lark
