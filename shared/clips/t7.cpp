#include "shared/clips/t7.h"

namespace lark {

t7::t7() : rt::MovieClip("t7") {}

RT_SYMBOL(t7);

}  // namespace lark
