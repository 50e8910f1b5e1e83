// The sound played for a balloon or block popped.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class PopSound : public rt::Sound {
public:
    PopSound() : rt::Sound("PopSound") {}
};

}  // namespace lark
