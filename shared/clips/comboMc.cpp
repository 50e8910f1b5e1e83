// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/comboMc.h"

namespace lark {

comboMc::comboMc() : rt::MovieClip("comboMc") {}

RT_SYMBOL(comboMc);

}  // namespace lark
