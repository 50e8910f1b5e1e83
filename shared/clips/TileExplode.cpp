// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/TileExplode.h"

namespace lark {

TileExplode::TileExplode() : rt::MovieClip("TileExplode") {}

RT_SYMBOL(TileExplode);

}  // namespace lark
