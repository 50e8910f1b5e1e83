#include "shared/clips/Letter.h"

namespace lark {

Letter::Letter() : rt::MovieClip("Letter") {}

RT_SYMBOL(Letter);

}  // namespace lark
