/*
 * Applies the sound registry's LARK_SOUND macro to the StoneHitWS class.
 */
#include "shared/sounds/StoneHitWS.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(StoneHitWS);

}  // namespace lark
