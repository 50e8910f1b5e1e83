// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// The colour-blind dot of the four-dots and colonies games: each colour frame also carries its own white sign
// on the face `c`.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Tile_color : public rt::MovieClip {
public:
    Tile_color();

    // The dot's face.
    rt::MovieClipPtr c() const { return child<rt::MovieClip>("c"); }
};

}  // namespace lark
