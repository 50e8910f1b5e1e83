// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/Symbol2copyss_2252.h"

namespace lark {

RT_SYMBOL(Symbol2copyss_2252);

}  // namespace lark
