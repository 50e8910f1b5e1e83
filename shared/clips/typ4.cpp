// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/typ4.h"

namespace lark {

typ4::typ4() : rt::MovieClip("typ4") {}

RT_SYMBOL(typ4);

}  // namespace lark
