#include "shared/clips/TileExplode.h"

namespace lark {

TileExplode::TileExplode() : rt::MovieClip("TileExplode") {}

RT_SYMBOL(TileExplode);

}  // namespace lark
