// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/typ8.h"

namespace lark {

typ8::typ8() : rt::MovieClip("typ8") {}

RT_SYMBOL(typ8);

}  // namespace lark
