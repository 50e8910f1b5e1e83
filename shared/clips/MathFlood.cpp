#include "shared/clips/MathFlood.h"

namespace lark {

MathFlood::MathFlood() : rt::MovieClip("MathFlood") {}

RT_SYMBOL(MathFlood);

}  // namespace lark
