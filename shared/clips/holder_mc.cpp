// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/holder_mc.h"

namespace lark {

holder_mc::holder_mc() : rt::MovieClip("holder_mc") {}

RT_SYMBOL(holder_mc);

}  // namespace lark
