// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/WordCouple.h"

namespace lark {

WordCouple::WordCouple() : rt::MovieClip("WordCouple") {}

RT_SYMBOL(WordCouple);

}  // namespace lark
