// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/scoreLetter_DM.h"

namespace lark {

scoreLetter_DM::scoreLetter_DM() : rt::MovieClip("scoreLetter_DM") {}

RT_SYMBOL(scoreLetter_DM);

}  // namespace lark
