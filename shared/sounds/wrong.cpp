/*
 * Applies the sound registry's LARK_SOUND macro to the wrong class.
 */
#include "shared/sounds/wrong.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(wrong);

}  // namespace lark
