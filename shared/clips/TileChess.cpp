// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/TileChess.h"

namespace lark {

TileChess::TileChess() : rt::MovieClip("TileChess") {}

RT_SYMBOL(TileChess);

}  // namespace lark
