// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A number block of the collapse game: frames 1 to 4 are its colours (the layers `bc` and `cc`), `ring` marks
// a selected block (frame 2), `tf_letter` shows the number.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class BlockCrushMath : public rt::MovieClip {
public:
    BlockCrushMath();

    // The face: its look (colour, state) chosen by frame.
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    // The colour layer over the face.
    rt::MovieClipPtr cc() const { return child<rt::MovieClip>("cc"); }
    // The selection ring (frame 2).
    rt::MovieClipPtr ring() const { return child<rt::MovieClip>("ring"); }
    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }
};

}  // namespace lark
