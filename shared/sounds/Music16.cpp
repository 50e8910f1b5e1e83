/*
 * Registers Music16 so SoundRegistry can create it by class name.
 */
#include "shared/sounds/Music16.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(Music16);

}  // namespace lark
