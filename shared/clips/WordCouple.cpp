#include "shared/clips/WordCouple.h"

namespace lark {

WordCouple::WordCouple() : rt::MovieClip("WordCouple") {}

RT_SYMBOL(WordCouple);

}  // namespace lark
