// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Heart.h"

namespace lark {

Heart::Heart() : rt::MovieClip("Heart") {}

RT_SYMBOL(Heart);

}  // namespace lark
