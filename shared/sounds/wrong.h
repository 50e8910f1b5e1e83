// The sound played for a wrong answer.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class wrong : public rt::Sound {
public:
    wrong() : rt::Sound("wrong") {}
};

}  // namespace lark
