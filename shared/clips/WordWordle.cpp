#include "shared/clips/WordWordle.h"

namespace lark {

WordWordle::WordWordle() : rt::MovieClip("WordWordle") {}

RT_SYMBOL(WordWordle);

}  // namespace lark
