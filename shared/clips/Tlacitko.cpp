// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Tlacitko.h"

namespace lark {

Tlacitko::Tlacitko() : rt::MovieClip("Tlacitko") {}

RT_SYMBOL(Tlacitko);

}  // namespace lark
