/*
 * Applies the sound registry's LARK_SOUND macro to the clickSound class.
 */
#include "shared/sounds/clickSound.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(clickSound);

}  // namespace lark
