// The sound played for a letter placed or taken back, a rope thrown.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class PlaceSound : public rt::Sound {
public:
    PlaceSound() : rt::Sound("PlaceSound") {}
};

}  // namespace lark
