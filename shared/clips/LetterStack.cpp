// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/LetterStack.h"

namespace lark {

LetterStack::LetterStack() : rt::MovieClip("LetterStack") {}

RT_SYMBOL(LetterStack);

}  // namespace lark
