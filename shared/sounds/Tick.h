// The sound played for a count-down tick.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class Tick : public rt::Sound {
public:
    Tick() : rt::Sound("Tick") {}
};

}  // namespace lark
