// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A pipe tile of the connections game: a T.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class typ2 : public rt::MovieClip {
public:
    typ2();

    // Connector marks at the tile's openings, one per opening (`d1`, `d2` ...).
    rt::MovieClipPtr d1() const { return child<rt::MovieClip>("d1"); }
    rt::MovieClipPtr d2() const { return child<rt::MovieClip>("d2"); }
    rt::MovieClipPtr d3() const { return child<rt::MovieClip>("d3"); }
    // The connected look (frame 2).
    rt::MovieClipPtr inter() const { return child<rt::MovieClip>("inter"); }
};

}  // namespace lark
