/*
 * Registers HintSound so SoundRegistry can create it by class name.
 */
#include "shared/sounds/HintSound.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(HintSound);

}  // namespace lark
