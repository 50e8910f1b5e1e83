/*
 * Registers ChainSound2 so SoundRegistry can create it by class name.
 */
#include "shared/sounds/ChainSound2.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(ChainSound2);

}  // namespace lark
