// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A letter block of the hidden-words columns: as `Block`, with its colour chosen on `bc` (frames 2 to 4).
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class Block38 : public rt::MovieClip {
public:
    Block38();

    // The face: its look (colour, state) chosen by frame.
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    // The points of the letter.
    rt::TextFieldPtr tf_count() const { return child<rt::TextField>("tf_count"); }
    // The letter.
    rt::TextFieldPtr tf_nr() const { return child<rt::TextField>("tf_nr"); }
};

}  // namespace lark
