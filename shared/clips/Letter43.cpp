// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Letter43.h"

namespace lark {

Letter43::Letter43() : rt::MovieClip("Letter43") {}

RT_SYMBOL(Letter43);

}  // namespace lark
