// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Block_DM.h"

namespace lark {

Block_DM::Block_DM() : rt::MovieClip("Block_DM") {}

RT_SYMBOL(Block_DM);

}  // namespace lark
