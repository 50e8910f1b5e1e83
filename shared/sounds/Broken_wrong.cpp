/*
 * Registers Broken_wrong so SoundRegistry can create it by class name.
 */
#include "shared/sounds/Broken_wrong.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(Broken_wrong);

}  // namespace lark
