// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// An answer row of the anagrams game: `bc` marks the current row (frame 2 a refused entry), `ring` lights up
// when the row is found.
#pragma once

#include <string>

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class Letter43 : public rt::MovieClip {
public:
    Letter43();

    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::TextFieldPtr num() const { return child<rt::TextField>("num"); }
    rt::MovieClipPtr ring() const { return child<rt::MovieClip>("ring"); }
    rt::TextFieldPtr score() const { return child<rt::TextField>("score"); }
    rt::TextFieldPtr tf() const { return child<rt::TextField>("tf"); }

    std::string className() const override { return "Letter43"; }
};

}  // namespace lark
