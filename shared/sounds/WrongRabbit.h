// The sound played for a wrong key or a lost life.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class WrongRabbit : public rt::Sound {
public:
    WrongRabbit() : rt::Sound("WrongRabbit") {}
};

}  // namespace lark
