// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/TileBreak_mathb.h"

namespace lark {

TileBreak_mathb::TileBreak_mathb() : rt::MovieClip("TileBreak_mathb") {}

RT_SYMBOL(TileBreak_mathb);

}  // namespace lark
