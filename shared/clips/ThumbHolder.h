// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// One row of the latest-scores list: the game's picture `bc` (frames labelled "g" and the game number), its
// title `tf` and the score line `tfd`.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class ThumbHolder : public rt::MovieClip {
public:
    ThumbHolder();

    // The face: its look (colour, state) chosen by frame.
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    // The text.
    rt::TextFieldPtr tf() const { return child<rt::TextField>("tf"); }
    // The score line.
    rt::TextFieldPtr tfd() const { return child<rt::TextField>("tfd"); }
};

}  // namespace lark
