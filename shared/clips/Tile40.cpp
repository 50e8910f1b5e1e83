// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Tile40.h"

namespace lark {

Tile40::Tile40() : rt::MovieClip("Tile40") {}

RT_SYMBOL(Tile40);

}  // namespace lark
