/*
 * Applies the sound registry's LARK_SOUND macro to the right class.
 */
#include "shared/sounds/right.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(right);

}  // namespace lark
