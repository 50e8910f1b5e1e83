/*
 * Registers Closed so SoundRegistry can create it by class name.
 */
#include "shared/sounds/Closed.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(Closed);

}  // namespace lark
