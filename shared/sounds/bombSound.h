// The sound played for a word submitted in the word tower.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class bombSound : public rt::Sound {
public:
    bombSound() : rt::Sound("bombSound") {}
};

}  // namespace lark
