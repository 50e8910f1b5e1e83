// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/BlockPuzzle.h"

namespace lark {

BlockPuzzle::BlockPuzzle() : rt::MovieClip("BlockPuzzle") {
    addFrameScript(1, [this] { stop(); });
}

RT_SYMBOL(BlockPuzzle);

}  // namespace lark
