// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A burst piece of word crush, with the colour frames of its tile.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class TileExplode : public rt::MovieClip {
public:
    TileExplode();
};

}  // namespace lark
