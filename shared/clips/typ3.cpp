// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/typ3.h"

namespace lark {

typ3::typ3() : rt::MovieClip("typ3") {}

RT_SYMBOL(typ3);

}  // namespace lark
