// The sound played for a hint shown.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class HintSound : public rt::Sound {
public:
    HintSound() : rt::Sound("HintSound") {}
};

}  // namespace lark
