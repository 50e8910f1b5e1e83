// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A letter tile of the zedazud board: the colour face `bc` (frames 1 to 4, holding `barva`) and the path mark
// `efekt` (frame 2).
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class Tile : public rt::MovieClip {
public:
    Tile();

    // The face: its look (colour, state) chosen by frame.
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    // The effect clip of the tile.
    rt::MovieClipPtr efekt() const { return child<rt::MovieClip>("efekt"); }
    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }
    rt::TextFieldPtr tf_points() const { return child<rt::TextField>("tf_points"); }
};

}  // namespace lark
