// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/BlockCrushMath.h"

namespace lark {

BlockCrushMath::BlockCrushMath() : rt::MovieClip("BlockCrushMath") {
    addFrameScript(1, [this] { stop(); });
}

RT_SYMBOL(BlockCrushMath);

}  // namespace lark
