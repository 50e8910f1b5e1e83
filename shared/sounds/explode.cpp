/*
 * Applies the sound registry's LARK_SOUND macro to the explode class.
 */
#include "shared/sounds/explode.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(explode);

}  // namespace lark
