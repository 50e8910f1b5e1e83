/*
 * Applies the sound registry's LARK_SOUND macro to the StarSound51 class.
 */
#include "shared/sounds/StarSound51.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(StarSound51);

}  // namespace lark
