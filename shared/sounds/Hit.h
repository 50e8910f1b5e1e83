// The sound played for an impact in the bridge games.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class Hit : public rt::Sound {
public:
    Hit() : rt::Sound("Hit") {}
};

}  // namespace lark
