/*
 * Registers RacingDied so SoundRegistry can create it by class name.
 */
#include "shared/sounds/RacingDied.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(RacingDied);

}  // namespace lark
