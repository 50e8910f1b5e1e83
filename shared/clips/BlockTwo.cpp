// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/BlockTwo.h"

namespace lark {

BlockTwo::BlockTwo() : rt::MovieClip("BlockTwo") {
    addFrameScript(1, [this] { stop(); });
}

RT_SYMBOL(BlockTwo);

}  // namespace lark
