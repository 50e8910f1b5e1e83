// The sound played for a bonus moment (the end of a count-down intro, a bonus taken).
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class BonusSound : public rt::Sound {
public:
    BonusSound() : rt::Sound("BonusSound") {}
};

}  // namespace lark
