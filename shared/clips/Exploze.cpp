// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Exploze.h"

namespace lark {

Exploze::Exploze() : rt::MovieClip("Exploze") {}

RT_SYMBOL(Exploze);

}  // namespace lark
