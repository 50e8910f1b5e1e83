// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Letter27.h"

namespace lark {

Letter27::Letter27() : rt::MovieClip("Letter27") {}

RT_SYMBOL(Letter27);

}  // namespace lark
