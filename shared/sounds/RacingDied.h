// The sound played for the racer's crash.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class RacingDied : public rt::Sound {
public:
    RacingDied() : rt::Sound("RacingDied") {}
};

}  // namespace lark
