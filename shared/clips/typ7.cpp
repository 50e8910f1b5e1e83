// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/typ7.h"

namespace lark {

typ7::typ7() : rt::MovieClip("typ7") {}

RT_SYMBOL(typ7);

}  // namespace lark
