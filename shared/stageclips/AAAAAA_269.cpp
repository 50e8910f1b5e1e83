// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/AAAAAA_269.h"

namespace lark {

RT_SYMBOL(AAAAAA_269);

}  // namespace lark
