// The sound played for the player's figure falls.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class DieSound : public rt::Sound {
public:
    DieSound() : rt::Sound("DieSound") {}
};

}  // namespace lark
