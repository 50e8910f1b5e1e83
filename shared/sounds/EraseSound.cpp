/*
 * Registers EraseSound so SoundRegistry can create it by class name.
 */
#include "shared/sounds/EraseSound.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(EraseSound);

}  // namespace lark
