// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A letter tile of word connect: the colour face `bc` (frames 1 to 4, holding `barva`) and the letter's disc
// `circle`.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class Tile2 : public rt::MovieClip {
public:
    Tile2();

    // The face: its look (colour, state) chosen by frame.
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr circle() const { return child<rt::MovieClip>("circle"); }
    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }
    rt::TextFieldPtr tf_points() const { return child<rt::TextField>("tf_points"); }
};

}  // namespace lark
