// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A number tile of the math flood.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class MathFlood : public rt::MovieClip {
public:
    MathFlood();

    // The face: its look (colour, state) chosen by frame.
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }
};

}  // namespace lark
