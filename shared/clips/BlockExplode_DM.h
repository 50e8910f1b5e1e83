// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A flying piece of the diamond mine's burst: frames 1 to 3 match the block kinds, frame 7 is the diamond's
// sparkle.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class BlockExplode_DM : public rt::MovieClip {
public:
    BlockExplode_DM();

    // The face: its look (colour, state) chosen by frame.
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr diamond() const { return child<rt::MovieClip>("diamond"); }
};

}  // namespace lark
