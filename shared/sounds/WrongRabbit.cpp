/*
 * Applies the sound registry's LARK_SOUND macro to the WrongRabbit class.
 */
#include "shared/sounds/WrongRabbit.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(WrongRabbit);

}  // namespace lark
