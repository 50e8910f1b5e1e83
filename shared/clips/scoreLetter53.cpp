// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/scoreLetter53.h"

namespace lark {

scoreLetter53::scoreLetter53() : rt::MovieClip("scoreLetter53") {}

RT_SYMBOL(scoreLetter53);

}  // namespace lark
