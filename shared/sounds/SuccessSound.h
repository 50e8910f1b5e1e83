// The sound played for a level, grid or game completed; a new best; the second selectable end sound.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class SuccessSound : public rt::Sound {
public:
    SuccessSound() : rt::Sound("SuccessSound") {}
};

}  // namespace lark
