/*
 * Registers BonusSound so SoundRegistry can create it by class name.
 */
#include "shared/sounds/BonusSound.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(BonusSound);

}  // namespace lark
