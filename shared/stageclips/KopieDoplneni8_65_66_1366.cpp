#include "shared/stageclips/KopieDoplneni8_65_66_1366.h"

namespace lark {

RT_SYMBOL(KopieDoplnění8_65_66_1366);

}  // namespace lark
