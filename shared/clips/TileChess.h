// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A letter tile of word chess: `bc` frames 1 to 7 are the tile colours; `detekce` is the small area that
// finds the square under the tile.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class TileChess : public rt::MovieClip {
public:
    TileChess();

    // The face: its look (colour, state) chosen by frame.
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr circle() const { return child<rt::MovieClip>("circle"); }
    // The small area that finds the square under the tile.
    rt::MovieClipPtr detekce() const { return child<rt::MovieClip>("detekce"); }
    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }
    rt::TextFieldPtr tf_points() const { return child<rt::TextField>("tf_points"); }
};

}  // namespace lark
