// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/TileWordle.h"

namespace lark {

TileWordle::TileWordle() : rt::MovieClip("TileWordle") {}

RT_SYMBOL(TileWordle);

}  // namespace lark
