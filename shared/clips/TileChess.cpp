#include "shared/clips/TileChess.h"

namespace lark {

TileChess::TileChess() : rt::MovieClip("TileChess") {}

RT_SYMBOL(TileChess);

}  // namespace lark
