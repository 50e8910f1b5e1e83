/*
 * Registers ClickSoundWS so SoundRegistry can create it by class name.
 */
#include "shared/sounds/ClickSoundWS.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(ClickSoundWS);

}  // namespace lark
