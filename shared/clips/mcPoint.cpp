// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/mcPoint.h"

namespace lark {

mcPoint::mcPoint() : rt::MovieClip("mcPoint") {}

RT_SYMBOL(mcPoint);

}  // namespace lark
