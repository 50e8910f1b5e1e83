/*
 * Applies the LARK_SOUND macro to comboSound, the class this header declares.
 */
#include "shared/sounds/comboSound_lower.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(comboSound);

}  // namespace lark
