/*
 * Registers PlaceSound so SoundRegistry can create it by class name.
 */
#include "shared/sounds/PlaceSound.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(PlaceSound);

}  // namespace lark
