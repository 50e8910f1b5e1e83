// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/BlockJungle.h"

namespace lark {

BlockJungle::BlockJungle() : rt::MovieClip("BlockJungle") {}

RT_SYMBOL(BlockJungle);

}  // namespace lark
