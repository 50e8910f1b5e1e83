// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A tile of word crush: frames 1 to 4 are the colours of the cover `bc`, which turns about the tile's centre
// and is hidden to reveal the letter; `tick` marks a selected tile.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class TileCrush : public rt::MovieClip {
public:
    TileCrush();

    // The face: its look (colour, state) chosen by frame.
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr bonus() const { return child<rt::MovieClip>("bonus"); }
    rt::TextFieldPtr tf_bonus() const { return child<rt::TextField>("tf_bonus"); }
    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }
    // The mark of a selected tile.
    rt::MovieClipPtr tick() const { return child<rt::MovieClip>("tick"); }
};

}  // namespace lark
