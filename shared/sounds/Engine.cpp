/*
 * Registers Engine so SoundRegistry can create it by class name.
 */
#include "shared/sounds/Engine.h"

#include "shared/sounds/SoundRegistry.h"

namespace lark {

LARK_SOUND(Engine);

}  // namespace lark
