// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A card of the words-and-cards columns: the face `bc` holds the colour clip `bc` (frames 1 to 4) and its
// highlight `bc` (frame 2 selected); `blocker` is the back, whose design is `blocker.card.card.styl`.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class LetterStack : public rt::MovieClip {
public:
    LetterStack();

    // The face: its look (colour, state) chosen by frame.
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr blocker() const { return child<rt::MovieClip>("blocker"); }
    // The effect clip of the tile.
    rt::MovieClipPtr efekt() const { return child<rt::MovieClip>("efekt"); }
    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }
};

}  // namespace lark
