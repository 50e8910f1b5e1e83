// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A cell of the word-fill grid: frame 1 a letter tile, 2 a blank cell, 3 selected, 4 found; `over` (frame 2)
// marks the cell under the pointer.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Ctverec : public rt::MovieClip {
public:
    Ctverec();

    // The mark of the cell under the pointer (frame 2).
    rt::MovieClipPtr over() const { return child<rt::MovieClip>("over"); }
};

}  // namespace lark
