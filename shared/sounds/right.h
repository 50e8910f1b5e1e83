// The sound played for a right answer.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class right : public rt::Sound {
public:
    right() : rt::Sound("right") {}
};

}  // namespace lark
