// The sound played for something found, a bonus or hammer taken, a heart counted.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class Found : public rt::Sound {
public:
    Found() : rt::Sound("Found") {}
};

}  // namespace lark
