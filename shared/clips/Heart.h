// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A heart tile of the hearts game and its burst pieces: frames 1 to 4 are the heart colours.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Heart : public rt::MovieClip {
public:
    Heart();

    rt::MovieClipPtr mark() const { return child<rt::MovieClip>("mark"); }
};

}  // namespace lark
