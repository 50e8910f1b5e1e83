/*
 * Applies the LARK_SOUND macro to popSound, the class this header declares.
 */
#include "shared/sounds/popSound_lower.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(popSound);

}  // namespace lark
