// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Balloon.h"

namespace lark {

Balloon::Balloon() : rt::MovieClip("Balloon") {}

RT_SYMBOL(Balloon);

}  // namespace lark
