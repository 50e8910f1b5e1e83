/*
 * Applies the sound registry's LARK_SOUND macro to the wrong51 class.
 */
#include "shared/sounds/wrong51.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(wrong51);

}  // namespace lark
