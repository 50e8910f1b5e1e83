/*
 * Applies the LARK_SOUND macro to eraseSound, the class this header declares.
 */
#include "shared/sounds/eraseSound_lower.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(eraseSound);

}  // namespace lark
