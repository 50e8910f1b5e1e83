// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/BlockTwo.h"

namespace lark {

BlockTwo::BlockTwo() : rt::MovieClip("BlockTwo") {
    addFrameScript(1, [this] { frame1(); });
}

void BlockTwo::frame1() { stop(); }

RT_SYMBOL(BlockTwo);

}  // namespace lark
