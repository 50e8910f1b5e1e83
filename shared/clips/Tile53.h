// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A letter tile of the word tower: `bc` frames 1 to 4 and "selected", holding the mark `mcX`; `carka` (frame
// 2) marks a tile of the word, `efekt` plays from frame 2 when the tile is taken, `mclock` covers a locked
// tile.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class Tile53 : public rt::MovieClip {
public:
    Tile53();

    // The face: its look (colour, state) chosen by frame.
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    // The mark of a chosen tile (frame 2).
    rt::MovieClipPtr carka() const { return child<rt::MovieClip>("carka"); }
    // The effect clip of the tile.
    rt::MovieClipPtr efekt() const { return child<rt::MovieClip>("efekt"); }
    // The cover of a locked tile.
    rt::MovieClipPtr mclock() const { return child<rt::MovieClip>("mclock"); }
    rt::TextFieldPtr tf_combo() const { return child<rt::TextField>("tf_combo"); }
    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }
    rt::TextFieldPtr tf_point() const { return child<rt::TextField>("tf_point"); }

    // The word tower calls these on its tiles by name; a tile keeps no limit of its own.
    void startLimit();
    void stopLimit();
};

}  // namespace lark
