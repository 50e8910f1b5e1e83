// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A letter tile of the word-guess game: `bc` frames 1 to 4 are the colours, `carka` (frame 2) marks a chosen
// tile.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class TileWordle : public rt::MovieClip {
public:
    TileWordle();

    // The face: its look (colour, state) chosen by frame.
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    // The mark of a chosen tile (frame 2).
    rt::MovieClipPtr carka() const { return child<rt::MovieClip>("carka"); }
    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }
    rt::TextFieldPtr tf_point() const { return child<rt::TextField>("tf_point"); }
};

}  // namespace lark
