#include "shared/clips/Tlacitko.h"

namespace lark {

Tlacitko::Tlacitko() : rt::MovieClip("Tlacitko") {}

RT_SYMBOL(Tlacitko);

}  // namespace lark
