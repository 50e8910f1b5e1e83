// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/typ5.h"

namespace lark {

typ5::typ5() : rt::MovieClip("typ5") {}

RT_SYMBOL(typ5);

}  // namespace lark
