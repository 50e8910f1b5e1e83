#include "shared/clips/LetterStack.h"

namespace lark {

LetterStack::LetterStack() : rt::MovieClip("LetterStack") {}

RT_SYMBOL(LetterStack);

}  // namespace lark
