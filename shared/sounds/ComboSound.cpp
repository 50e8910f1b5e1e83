/*
 * Registers ComboSound so SoundRegistry can create it by class name.
 */
#include "shared/sounds/ComboSound.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(ComboSound);

}  // namespace lark
