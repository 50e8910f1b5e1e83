// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A tile of jungle collapse: frames 1 to 5 are the five kinds, `mark` (frame 2) a chained tile and `bonus`
// frames 2 to 6 the bonuses.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class TileJungle : public rt::MovieClip {
public:
    TileJungle();

    rt::MovieClipPtr bonus() const { return child<rt::MovieClip>("bonus"); }
    rt::MovieClipPtr mark() const { return child<rt::MovieClip>("mark"); }
};

}  // namespace lark
