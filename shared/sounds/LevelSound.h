// The sound played for a level start, a count-down intro beat, a limit change.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class LevelSound : public rt::Sound {
public:
    LevelSound() : rt::Sound("LevelSound") {}
};

}  // namespace lark
