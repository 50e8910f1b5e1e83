// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A letter cell of the riddles: `bc` frame 1 hidden, frame 2 solved.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class LetterRiddle : public rt::MovieClip {
public:
    LetterRiddle();

    // The face: its look (colour, state) chosen by frame.
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr star() const { return child<rt::MovieClip>("star"); }
    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }
};

}  // namespace lark
