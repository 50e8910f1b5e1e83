// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A dot of the four-dots game: frames 1 to 3 are its colours, its face `c` lights up on frame 2.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Dot : public rt::MovieClip {
public:
    Dot();

    // The dot's face.
    rt::MovieClipPtr c() const { return child<rt::MovieClip>("c"); }
};

}  // namespace lark
