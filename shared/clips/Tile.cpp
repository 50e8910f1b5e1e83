#include "shared/clips/Tile.h"

namespace lark {

Tile::Tile() : rt::MovieClip("Tile") {}

RT_SYMBOL(Tile);

}  // namespace lark
