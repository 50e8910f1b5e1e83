#include "shared/clips/Dot.h"

namespace lark {

Dot::Dot() : rt::MovieClip("Dot") {}

RT_SYMBOL(Dot);

}  // namespace lark
