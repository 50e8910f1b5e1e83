// The sound played for tiles removed in jungle collapse and the champion grids.
// Bound to the document's sound of the same class name.
#pragma once

#include "runtime/sound/Sound.h"

namespace lark {

class StoneHitWS : public rt::Sound {
public:
    StoneHitWS() : rt::Sound("StoneHitWS") {}
};

}  // namespace lark
