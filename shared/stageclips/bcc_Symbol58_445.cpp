// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/bcc_Symbol58_445.h"

namespace lark {

RT_SYMBOL(bcc_Symbol58_445);

}  // namespace lark
