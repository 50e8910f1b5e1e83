// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/scoreLetter.h"

namespace lark {

scoreLetter::scoreLetter() : rt::MovieClip("scoreLetter") {}

RT_SYMBOL(scoreLetter);

}  // namespace lark
