// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Tile2.h"

namespace lark {

Tile2::Tile2() : rt::MovieClip("Tile2") {}

RT_SYMBOL(Tile2);

}  // namespace lark
