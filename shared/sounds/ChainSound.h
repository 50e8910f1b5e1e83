// The sound played for a tile or letter added to the chain being built.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class ChainSound : public rt::Sound {
public:
    ChainSound() : rt::Sound("ChainSound") {}
};

}  // namespace lark
