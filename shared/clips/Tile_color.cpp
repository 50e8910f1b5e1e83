// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Tile_color.h"

namespace lark {

Tile_color::Tile_color() : rt::MovieClip("Tile_color") {}

RT_SYMBOL(Tile_color);

}  // namespace lark
