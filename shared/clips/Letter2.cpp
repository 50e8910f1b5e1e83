// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Letter2.h"

namespace lark {

Letter2::Letter2() : rt::MovieClip("Letter2") {}

RT_SYMBOL(Letter2);

}  // namespace lark
