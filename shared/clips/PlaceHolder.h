// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A letter box of a themed word search's list: `bc` frames 1 to 5 are the box colours.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class PlaceHolder : public rt::MovieClip {
public:
    PlaceHolder();

    // The face: its look (colour, state) chosen by frame.
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }
};

}  // namespace lark
