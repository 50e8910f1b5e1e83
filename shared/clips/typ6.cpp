// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/typ6.h"

namespace lark {

typ6::typ6() : rt::MovieClip("typ6") {}

RT_SYMBOL(typ6);

}  // namespace lark
