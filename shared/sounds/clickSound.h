// The sound played for button, key and tile clicks.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class clickSound : public rt::Sound {
public:
    clickSound() : rt::Sound("clickSound") {}
};

}  // namespace lark
