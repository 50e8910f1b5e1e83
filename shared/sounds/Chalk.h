// The sound played for one frame of an animation clip in a number game.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class Chalk : public rt::Sound {
public:
    Chalk() : rt::Sound("Chalk") {}
};

}  // namespace lark
