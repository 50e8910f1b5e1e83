// The sound played for the engine of the racing game (played as a long loop).
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class Engine : public rt::Sound {
public:
    Engine() : rt::Sound("Engine") {}
};

}  // namespace lark
