/*
 * Applies the sound registry's LARK_SOUND macro to the konecSound class.
 */
#include "shared/sounds/konecSound.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(konecSound);

}  // namespace lark
