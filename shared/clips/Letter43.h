// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// An answer row of the anagrams game: `bc` marks the current row (frame 2 a refused entry), `ring` lights up
// when the row is found.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class Letter43 : public rt::MovieClip {
public:
    Letter43();

    // The face: its look (colour, state) chosen by frame.
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    // The row's number.
    rt::TextFieldPtr num() const { return child<rt::TextField>("num"); }
    // The selection ring (frame 2).
    rt::MovieClipPtr ring() const { return child<rt::MovieClip>("ring"); }
    // The row's points.
    rt::TextFieldPtr score() const { return child<rt::TextField>("score"); }
    // The text.
    rt::TextFieldPtr tf() const { return child<rt::TextField>("tf"); }
};

}  // namespace lark
