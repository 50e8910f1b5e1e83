// The sound played for a wrong tap on a sentence word, a wrong card pair, a failed swap.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class Broken_wrong : public rt::Sound {
public:
    Broken_wrong() : rt::Sound("Broken_wrong") {}
};

}  // namespace lark
