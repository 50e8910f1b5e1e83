/*
 * Applies the sound registry's LARK_SOUND macro to the SuccessSound class.
 */
#include "shared/sounds/SuccessSound.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(SuccessSound);

}  // namespace lark
