// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Letter.h"

namespace lark {

Letter::Letter() : rt::MovieClip("Letter") {}

RT_SYMBOL(Letter);

}  // namespace lark
