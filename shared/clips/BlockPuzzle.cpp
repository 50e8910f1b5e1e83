#include "shared/clips/BlockPuzzle.h"

namespace lark {

BlockPuzzle::BlockPuzzle() : rt::MovieClip("BlockPuzzle") {
    addFrameScript(1, [this] { frame1(); });
}

void BlockPuzzle::frame1() { stop(); }

RT_SYMBOL(BlockPuzzle);

}  // namespace lark
