// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A memory card: frame 1 is the back, frame n from 2 on shows picture n; the frame `bc.bc` goes to frame 2 on
// a found pair.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class CardPexeso : public rt::MovieClip {
public:
    CardPexeso();

    // The face: its look (colour, state) chosen by frame.
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
};

}  // namespace lark
