// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/starJungle.h"

namespace lark {

starJungle::starJungle() : rt::MovieClip("starJungle") {}

RT_SYMBOL(starJungle);

}  // namespace lark
