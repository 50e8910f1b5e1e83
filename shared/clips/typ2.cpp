// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/typ2.h"

namespace lark {

typ2::typ2() : rt::MovieClip("typ2") {}

RT_SYMBOL(typ2);

}  // namespace lark
