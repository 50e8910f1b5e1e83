// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A bubble of the bubble board, with its sign `tvar`.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class a4 : public rt::MovieClip {
public:
    a4();

    // The piece's marker.
    rt::MovieClipPtr terc() const { return child<rt::MovieClip>("terc"); }
    // The sign on the piece.
    rt::MovieClipPtr tvar() const { return child<rt::MovieClip>("tvar"); }
};

}  // namespace lark
