// The sound played for game over, a failed challenge, the next player's turn; the first selectable end sound.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class endSound : public rt::Sound {
public:
    endSound() : rt::Sound("endSound") {}
};

}  // namespace lark
