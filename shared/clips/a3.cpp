#include "shared/clips/a3.h"

namespace lark {

a3::a3() : rt::MovieClip("a3") {}

RT_SYMBOL(a3);

}  // namespace lark
