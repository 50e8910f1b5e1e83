/*
 * Applies the sound registry's LARK_SOUND macro to the StoneHit class.
 */
#include "shared/sounds/StoneHit.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(StoneHit);

}  // namespace lark
