// The sound played for a star.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class StarSound51 : public rt::Sound {
public:
    StarSound51() : rt::Sound("StarSound51") {}
};

}  // namespace lark
