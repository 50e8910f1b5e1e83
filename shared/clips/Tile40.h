// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A dot of colonies: one frame per colour; its face `c` rests at scale 0.781 and lights up on frame 2.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Tile40 : public rt::MovieClip {
public:
    Tile40();

    rt::MovieClipPtr bonus() const { return child<rt::MovieClip>("bonus"); }
    // The dot's face.
    rt::MovieClipPtr c() const { return child<rt::MovieClip>("c"); }
};

}  // namespace lark
