// The sound played for a combo or correct move; clock beats in some timed games.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class combo : public rt::Sound {
public:
    combo() : rt::Sound("combo") {}
};

}  // namespace lark
