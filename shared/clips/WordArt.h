// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A word of a sentence in the grammar test: `BC` frames 1 to 3 are the colours, frame 4 the look of the
// colour switch.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class WordArt : public rt::MovieClip {
public:
    WordArt();

    // The face: its colour chosen by frame.
    rt::MovieClipPtr BC() const { return child<rt::MovieClip>("BC"); }
    // The text.
    rt::TextFieldPtr tf() const { return child<rt::TextField>("tf"); }
};

}  // namespace lark
