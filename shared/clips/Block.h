// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A letter block of the rising-columns game and its flying pieces: the face `bc` (frame 1 blue, 2 to 4 the
// colours), the letter `tf_nr` and its points `tf_count`.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class Block : public rt::MovieClip {
public:
    Block();

    // The face: its look (colour, state) chosen by frame.
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    // The points of the letter.
    rt::TextFieldPtr tf_count() const { return child<rt::TextField>("tf_count"); }
    // The letter.
    rt::TextFieldPtr tf_nr() const { return child<rt::TextField>("tf_nr"); }
};

}  // namespace lark
