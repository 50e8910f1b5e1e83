// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A piece of the swap-and-match boards: a star.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class t6 : public rt::MovieClip {
public:
    t6();

    // The piece's marker.
    rt::MovieClipPtr terc() const { return child<rt::MovieClip>("terc"); }
};

}  // namespace lark
