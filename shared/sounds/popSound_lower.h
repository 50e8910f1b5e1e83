// The sound played for a small pop.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class popSound : public rt::Sound {
public:
    popSound() : rt::Sound("popSound") {}
};

}  // namespace lark
