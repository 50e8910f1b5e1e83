// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Block.h"

namespace lark {

Block::Block() : rt::MovieClip("Block") {}

RT_SYMBOL(Block);

}  // namespace lark
