// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A card of the word-link game: `BC` frame 1 normal, 2 pair found, 3 wrong pair, 4 selected.
#pragma once

#include <string>

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class WordCouple : public rt::MovieClip {
public:
    WordCouple();

    rt::MovieClipPtr BC() const { return child<rt::MovieClip>("BC"); }
    rt::TextFieldPtr tf() const { return child<rt::TextField>("tf"); }

    std::string className() const override { return "WordCouple"; }
};

}  // namespace lark
