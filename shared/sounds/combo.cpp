/*
 * Applies the sound registry's LARK_SOUND macro to the combo class.
 */
#include "shared/sounds/combo.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(combo);

}  // namespace lark
