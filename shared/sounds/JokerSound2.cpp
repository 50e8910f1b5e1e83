/*
 * Registers JokerSound2 so SoundRegistry can create it by class name.
 */
#include "shared/sounds/JokerSound2.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(JokerSound2);

}  // namespace lark
