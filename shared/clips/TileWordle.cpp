#include "shared/clips/TileWordle.h"

namespace lark {

TileWordle::TileWordle() : rt::MovieClip("TileWordle") {}

RT_SYMBOL(TileWordle);

}  // namespace lark
