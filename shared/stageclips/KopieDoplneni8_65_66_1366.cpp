// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/KopieDoplneni8_65_66_1366.h"

namespace lark {

RT_SYMBOL(KopieDoplnění8_65_66_1366);

}  // namespace lark
