// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A word of a sentence in the sentence games: `BC` frames 1 to 3 are the colours, frame 4 the look of the
// colour button.
#pragma once

#include <string>

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class Word : public rt::MovieClip {
public:
    Word();

    rt::MovieClipPtr BC() const { return child<rt::MovieClip>("BC"); }
    rt::TextFieldPtr tf() const { return child<rt::TextField>("tf"); }

    std::string className() const override { return "Word"; }
};

}  // namespace lark
