#include "shared/clips/a7.h"

namespace lark {

a7::a7() : rt::MovieClip("a7") {}

RT_SYMBOL(a7);

}  // namespace lark
