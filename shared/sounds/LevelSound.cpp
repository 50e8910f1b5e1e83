/*
 * Registers LevelSound so SoundRegistry can create it by class name.
 */
#include "shared/sounds/LevelSound.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(LevelSound);

}  // namespace lark
