// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A number block of the collapse game: frames 1 to 4 are its colours (the layers `bc` and `cc`), `ring` marks
// a selected block (frame 2), `tf_letter` shows the number.
#pragma once

#include <string>

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class BlockCrushMath : public rt::MovieClip {
public:
    BlockCrushMath();

    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr cc() const { return child<rt::MovieClip>("cc"); }
    rt::MovieClipPtr ring() const { return child<rt::MovieClip>("ring"); }
    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }

    void frame1();

    std::string className() const override { return "BlockCrushMath"; }
};

}  // namespace lark
