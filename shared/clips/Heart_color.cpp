// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Heart_color.h"

namespace lark {

Heart_color::Heart_color() : rt::MovieClip("Heart_color") {}

RT_SYMBOL(Heart_color);

}  // namespace lark
