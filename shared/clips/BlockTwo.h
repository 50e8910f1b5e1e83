// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A number block of the second collapse game: a card whose `ring` shows a selection (frame 2); the game fades
// out the colour layers `bc` and `cc`.
#pragma once

#include <string>

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class BlockTwo : public rt::MovieClip {
public:
    BlockTwo();

    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr cc() const { return child<rt::MovieClip>("cc"); }
    rt::MovieClipPtr ring() const { return child<rt::MovieClip>("ring"); }
    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }

    void frame1();

    std::string className() const override { return "BlockTwo"; }
};

}  // namespace lark
