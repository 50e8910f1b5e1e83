// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/MathFlood.h"

namespace lark {

MathFlood::MathFlood() : rt::MovieClip("MathFlood") {}

RT_SYMBOL(MathFlood);

}  // namespace lark
