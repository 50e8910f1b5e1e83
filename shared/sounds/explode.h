// The sound played for bubbles bursting.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class explode : public rt::Sound {
public:
    explode() : rt::Sound("explode") {}
};

}  // namespace lark
