/*
 * Registers Chalk so SoundRegistry can create it by class name.
 */
#include "shared/sounds/Chalk.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(Chalk);

}  // namespace lark
