// The sound played for a wrong swap or match.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class wrong51 : public rt::Sound {
public:
    wrong51() : rt::Sound("wrong51") {}
};

}  // namespace lark
