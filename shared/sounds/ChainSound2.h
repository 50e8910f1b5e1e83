// The sound played for a tile added to the path in colonies.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class ChainSound2 : public rt::Sound {
public:
    ChainSound2() : rt::Sound("ChainSound2") {}
};

}  // namespace lark
