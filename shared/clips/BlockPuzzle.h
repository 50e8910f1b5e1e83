// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A letter block of the collapsing-blocks game: frames 1 to 4 are its colours; the face `bc` turns and fades
// about the block's centre, `cc` is its gloss.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class BlockPuzzle : public rt::MovieClip {
public:
    BlockPuzzle();

    // The face: its look (colour, state) chosen by frame.
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    // The colour layer over the face.
    rt::MovieClipPtr cc() const { return child<rt::MovieClip>("cc"); }
    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }
};

}  // namespace lark
