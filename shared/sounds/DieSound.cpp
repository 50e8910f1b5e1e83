/*
 * Registers DieSound so SoundRegistry can create it by class name.
 */
#include "shared/sounds/DieSound.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(DieSound);

}  // namespace lark
