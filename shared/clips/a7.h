// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// The bonus bubble of the bubble board.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class a7 : public rt::MovieClip {
public:
    a7();

    // The piece's marker.
    rt::MovieClipPtr terc() const { return child<rt::MovieClip>("terc"); }
};

}  // namespace lark
