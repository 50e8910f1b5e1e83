// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A card of the word-link game: `BC` frame 1 normal, 2 pair found, 3 wrong pair, 4 selected.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class WordCouple : public rt::MovieClip {
public:
    WordCouple();

    // The face: its colour chosen by frame.
    rt::MovieClipPtr BC() const { return child<rt::MovieClip>("BC"); }
    // The text.
    rt::TextFieldPtr tf() const { return child<rt::TextField>("tf"); }
};

}  // namespace lark
