/*
 * Applies the sound registry's LARK_SOUND macro to the endSound class.
 */
#include "shared/sounds/endSound.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(endSound);

}  // namespace lark
