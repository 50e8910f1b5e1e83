// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/LetterRiddle.h"

namespace lark {

LetterRiddle::LetterRiddle() : rt::MovieClip("LetterRiddle") {}

RT_SYMBOL(LetterRiddle);

}  // namespace lark
