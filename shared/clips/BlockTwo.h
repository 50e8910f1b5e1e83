// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A number block of the second collapse game: a card whose `ring` shows a selection (frame 2); the game fades
// out the colour layers `bc` and `cc`.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class BlockTwo : public rt::MovieClip {
public:
    BlockTwo();

    // The face: its look (colour, state) chosen by frame.
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    // The colour layer over the face.
    rt::MovieClipPtr cc() const { return child<rt::MovieClip>("cc"); }
    // The selection ring (frame 2).
    rt::MovieClipPtr ring() const { return child<rt::MovieClip>("ring"); }
    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }
};

}  // namespace lark
