// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/easdsaddcopy3_681.h"

namespace lark {

RT_SYMBOL(easdsaddcopy3_681);

}  // namespace lark
