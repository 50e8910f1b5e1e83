// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Block38.h"

namespace lark {

Block38::Block38() : rt::MovieClip("Block38") {}

RT_SYMBOL(Block38);

}  // namespace lark
