// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A cell of the diamond mine: frames 1 to 3 are the three kinds of block, "blank" the dug-out cell and
// "bonus" the cell hiding a `diamond`.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Block_DM : public rt::MovieClip {
public:
    Block_DM();

    // The face: its look (colour, state) chosen by frame.
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr diamond() const { return child<rt::MovieClip>("diamond"); }
};

}  // namespace lark
