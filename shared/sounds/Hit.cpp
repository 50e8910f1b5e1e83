/*
 * Registers Hit so SoundRegistry can create it by class name.
 */
#include "shared/sounds/Hit.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(Hit);

}  // namespace lark
