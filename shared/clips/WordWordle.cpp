// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/WordWordle.h"

namespace lark {

WordWordle::WordWordle() : rt::MovieClip("WordWordle") {}

RT_SYMBOL(WordWordle);

}  // namespace lark
