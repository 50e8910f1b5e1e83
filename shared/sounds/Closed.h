// The sound played for a word, group or letter set accepted and removed.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class Closed : public rt::Sound {
public:
    Closed() : rt::Sound("Closed") {}
};

}  // namespace lark
