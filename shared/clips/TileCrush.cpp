#include "shared/clips/TileCrush.h"

namespace lark {

TileCrush::TileCrush() : rt::MovieClip("TileCrush") {}

RT_SYMBOL(TileCrush);

}  // namespace lark
