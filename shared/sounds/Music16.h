// The sound played for the background music of game 115 (played as a long loop).
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class Music16 : public rt::Sound {
public:
    Music16() : rt::Sound("Music16") {}
};

}  // namespace lark
