// The sound played for a letter erased in game 38.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class eraseSound : public rt::Sound {
public:
    eraseSound() : rt::Sound("eraseSound") {}
};

}  // namespace lark
