/*
 * Applies the sound registry's LARK_SOUND macro to the bombSound class.
 */
#include "shared/sounds/bombSound.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(bombSound);

}  // namespace lark
