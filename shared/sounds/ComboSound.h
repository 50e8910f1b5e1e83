// The sound played for a right answer, a found word, a completed level; the third selectable end sound.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class ComboSound : public rt::Sound {
public:
    ComboSound() : rt::Sound("ComboSound") {}
};

}  // namespace lark
