// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A piece of the swap-and-match boards: a bauble.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class t3 : public rt::MovieClip {
public:
    t3();

    // The piece's marker.
    rt::MovieClipPtr terc() const { return child<rt::MovieClip>("terc"); }
};

}  // namespace lark
