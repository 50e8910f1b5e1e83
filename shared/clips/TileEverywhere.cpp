// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/TileEverywhere.h"

namespace lark {

TileEverywhere::TileEverywhere() : rt::MovieClip("TileEverywhere") {}

RT_SYMBOL(TileEverywhere);

}  // namespace lark
