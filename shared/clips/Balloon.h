// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A balloon of the balloon-popping grid: its frames 1 to 3 are the three colours of the body `bc`; `tf_extra`
// shows the value of a bonus balloon once the body is hidden.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class Balloon : public rt::MovieClip {
public:
    Balloon();

    // The face: its look (colour, state) chosen by frame.
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::TextFieldPtr tf_extra() const { return child<rt::TextField>("tf_extra"); }
};

}  // namespace lark
