// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A piece of the swap-and-match boards: the bonus coin.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class t7 : public rt::MovieClip {
public:
    t7();

    // The piece's marker.
    rt::MovieClipPtr terc() const { return child<rt::MovieClip>("terc"); }
};

}  // namespace lark
