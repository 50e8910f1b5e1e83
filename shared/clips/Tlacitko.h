// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A letter key of the word cage: `bc` frame 1 idle, 2 used, 3 lit; `erase` (frame 2) marks a key that can be
// taken back.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class Tlacitko : public rt::MovieClip {
public:
    Tlacitko();

    // The face: its look (colour, state) chosen by frame.
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr erase() const { return child<rt::MovieClip>("erase"); }
    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }
    rt::TextFieldPtr tf_point() const { return child<rt::TextField>("tf_point"); }
};

}  // namespace lark
