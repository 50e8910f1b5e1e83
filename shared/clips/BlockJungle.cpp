#include "shared/clips/BlockJungle.h"

namespace lark {

BlockJungle::BlockJungle() : rt::MovieClip("BlockJungle") {}

RT_SYMBOL(BlockJungle);

}  // namespace lark
