// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A card of the words-and-cards columns: the face `bc` holds the colour clip `bc` (frames 1 to 4) and its
// highlight `bc` (frame 2 selected); `blocker` is the back, whose design is `blocker.card.card.styl`.
#pragma once

#include <string>

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class LetterStack : public rt::MovieClip {
public:
    LetterStack();

    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr blocker() const { return child<rt::MovieClip>("blocker"); }
    rt::MovieClipPtr efekt() const { return child<rt::MovieClip>("efekt"); }
    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }

    std::string className() const override { return "LetterStack"; }
};

}  // namespace lark
