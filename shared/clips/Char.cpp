// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Char.h"

namespace lark {

Char::Char() : rt::MovieClip("Char") {}

RT_SYMBOL(Char);

}  // namespace lark
