// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A letter tile of the word-flood game.
#pragma once

#include <string>

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class Letter2 : public rt::MovieClip {
public:
    Letter2();

    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::TextFieldPtr tf_count() const { return child<rt::TextField>("tf_count"); }
    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }

    std::string className() const override { return "Letter2"; }
};

}  // namespace lark
