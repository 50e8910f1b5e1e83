/*
 * Applies the sound registry's LARK_SOUND macro to the Tick class.
 */
#include "shared/sounds/Tick.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(Tick);

}  // namespace lark
