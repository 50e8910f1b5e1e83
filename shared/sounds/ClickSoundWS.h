// The sound played for clicks in the grid, card, pipe and tile games and their dialogs.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class ClickSoundWS : public rt::Sound {
public:
    ClickSoundWS() : rt::Sound("ClickSoundWS") {}
};

}  // namespace lark
