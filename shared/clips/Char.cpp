#include "shared/clips/Char.h"

namespace lark {

Char::Char() : rt::MovieClip("Char") {}

RT_SYMBOL(Char);

}  // namespace lark
