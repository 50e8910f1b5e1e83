// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/KopieDoplneni10_65_66_1365.h"

namespace lark {

RT_SYMBOL(KopieDoplnění10_65_66_1365);

}  // namespace lark
