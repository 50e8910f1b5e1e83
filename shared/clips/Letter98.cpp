// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Letter98.h"

namespace lark {

Letter98::Letter98() : rt::MovieClip("Letter98") {}

RT_SYMBOL(Letter98);

}  // namespace lark
