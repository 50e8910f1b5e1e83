// The sound played for a word found in a word search; a life change.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class comboSound : public rt::Sound {
public:
    comboSound() : rt::Sound("comboSound") {}
};

}  // namespace lark
