#include "shared/clips/Letter2.h"

namespace lark {

Letter2::Letter2() : rt::MovieClip("Letter2") {}

RT_SYMBOL(Letter2);

}  // namespace lark
