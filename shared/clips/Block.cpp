#include "shared/clips/Block.h"

namespace lark {

Block::Block() : rt::MovieClip("Block") {}

RT_SYMBOL(Block);

}  // namespace lark
