// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Tile.h"

namespace lark {

Tile::Tile() : rt::MovieClip("Tile") {}

RT_SYMBOL(Tile);

}  // namespace lark
