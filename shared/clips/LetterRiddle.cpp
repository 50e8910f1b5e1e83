#include "shared/clips/LetterRiddle.h"

namespace lark {

LetterRiddle::LetterRiddle() : rt::MovieClip("LetterRiddle") {}

RT_SYMBOL(LetterRiddle);

}  // namespace lark
