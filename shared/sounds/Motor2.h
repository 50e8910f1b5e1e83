// The sound played for the racer's start.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class Motor2 : public rt::Sound {
public:
    Motor2() : rt::Sound("Motor2") {}
};

}  // namespace lark
