// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/BlockExplode_DM.h"

namespace lark {

BlockExplode_DM::BlockExplode_DM() : rt::MovieClip("BlockExplode_DM") {}

RT_SYMBOL(BlockExplode_DM);

}  // namespace lark
