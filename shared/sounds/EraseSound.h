// The sound played for letters erased in game 10.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class EraseSound : public rt::Sound {
public:
    EraseSound() : rt::Sound("EraseSound") {}
};

}  // namespace lark
