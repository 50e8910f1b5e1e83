// The sound played for a right answer or a point scored; a challenge reached.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class Ding : public rt::Sound {
public:
    Ding() : rt::Sound("Ding") {}
};

}  // namespace lark
