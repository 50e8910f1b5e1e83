/*
 * Registers Found so SoundRegistry can create it by class name.
 */
#include "shared/sounds/Found.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(Found);

}  // namespace lark
