// The sound played for a game or puzzle completed; the last player's turn ended.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class konecSound : public rt::Sound {
public:
    konecSound() : rt::Sound("konecSound") {}
};

}  // namespace lark
