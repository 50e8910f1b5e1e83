// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Word.h"

namespace lark {

Word::Word() : rt::MovieClip("Word") {}

RT_SYMBOL(Word);

}  // namespace lark
