// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Climber.h"

namespace lark {

Climber::Climber() {}

RT_SYMBOL_AS(Climber, "Char");

}  // namespace lark
