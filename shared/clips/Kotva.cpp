// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Kotva.h"

namespace lark {

Kotva::Kotva() : rt::MovieClip("Kotva") {}

RT_SYMBOL(Kotva);

}  // namespace lark
