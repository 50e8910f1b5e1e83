// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/typ1.h"

namespace lark {

typ1::typ1() : rt::MovieClip("typ1") {}

RT_SYMBOL(typ1);

}  // namespace lark
