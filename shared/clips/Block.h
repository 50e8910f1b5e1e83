// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A letter block of the rising-columns game and its flying pieces: the face `bc` (frame 1 blue, 2 to 4 the
// colours), the letter `tf_nr` and its points `tf_count`.
#pragma once

#include <string>

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class Block : public rt::MovieClip {
public:
    Block();

    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::TextFieldPtr tf_count() const { return child<rt::TextField>("tf_count"); }
    rt::TextFieldPtr tf_nr() const { return child<rt::TextField>("tf_nr"); }

    std::string className() const override { return "Block"; }
};

}  // namespace lark
