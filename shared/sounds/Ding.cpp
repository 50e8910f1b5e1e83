/*
 * Registers Ding so SoundRegistry can create it by class name.
 */
#include "shared/sounds/Ding.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(Ding);

}  // namespace lark
