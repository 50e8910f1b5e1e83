// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/typ10.h"

namespace lark {

typ10::typ10() : rt::MovieClip("typ10") {}

RT_SYMBOL(typ10);

}  // namespace lark
