// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A card of the find-pairs game: `BC` frames 1 to 3 are three looks; the card is centred on its origin.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class WordWordle : public rt::MovieClip {
public:
    WordWordle();

    // The face: its colour chosen by frame.
    rt::MovieClipPtr BC() const { return child<rt::MovieClip>("BC"); }
    // The text.
    rt::TextFieldPtr tf() const { return child<rt::TextField>("tf"); }
};

}  // namespace lark
