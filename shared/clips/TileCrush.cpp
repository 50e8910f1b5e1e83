// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/TileCrush.h"

namespace lark {

TileCrush::TileCrush() : rt::MovieClip("TileCrush") {}

RT_SYMBOL(TileCrush);

}  // namespace lark
