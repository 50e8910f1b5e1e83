// The sound played for pieces removed or landing.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class StoneHit : public rt::Sound {
public:
    StoneHit() : rt::Sound("StoneHit") {}
};

}  // namespace lark
