// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// The gift particle of the swap-and-match game: its frames follow the piece kinds (3 to 7).
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class t1 : public rt::MovieClip {
public:
    t1();

    rt::MovieClipPtr face() const { return child<rt::MovieClip>("face"); }
    // The piece's marker.
    rt::MovieClipPtr terc() const { return child<rt::MovieClip>("terc"); }

    // Rests on frame 1 with the marker `terc` hidden.
    void restWithMarkerHidden();
};

}  // namespace lark
