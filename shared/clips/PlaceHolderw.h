// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A letter box of the 150-level word search's list: `bc` frames 1 to 5 are the box colours.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class PlaceHolderw : public rt::MovieClip {
public:
    PlaceHolderw();

    // The face: its look (colour, state) chosen by frame.
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }
};

}  // namespace lark
