/*
 * Registers ChainSound so SoundRegistry can create it by class name.
 */
#include "shared/sounds/ChainSound.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(ChainSound);

}  // namespace lark
