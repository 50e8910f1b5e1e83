// The sound played for the random-letters joker.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class JokerSound2 : public rt::Sound {
public:
    JokerSound2() : rt::Sound("JokerSound2") {}
};

}  // namespace lark
