#include "shared/clips/TileEverywhere.h"

namespace lark {

TileEverywhere::TileEverywhere() : rt::MovieClip("TileEverywhere") {}

RT_SYMBOL(TileEverywhere);

}  // namespace lark
