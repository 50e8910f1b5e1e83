// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/mcBonusWorder.h"

namespace lark {

mcBonusWorder::mcBonusWorder() : rt::MovieClip("mcBonusWorder") {}

RT_SYMBOL(mcBonusWorder);

}  // namespace lark
