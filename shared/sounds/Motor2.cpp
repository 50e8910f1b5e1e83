/*
 * Registers Motor2 so SoundRegistry can create it by class name.
 */
#include "shared/sounds/Motor2.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(Motor2);

}  // namespace lark
