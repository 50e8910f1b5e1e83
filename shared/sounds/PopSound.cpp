/*
 * Registers PopSound so SoundRegistry can create it by class name.
 */
#include "shared/sounds/PopSound.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(PopSound);

}  // namespace lark
