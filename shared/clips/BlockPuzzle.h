// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A letter block of the collapsing-blocks game: frames 1 to 4 are its colours; the face `bc` turns and fades
// about the block's centre, `cc` is its gloss.
#pragma once

#include <string>

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class BlockPuzzle : public rt::MovieClip {
public:
    BlockPuzzle();

    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr cc() const { return child<rt::MovieClip>("cc"); }
    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }

    void frame1();

    std::string className() const override { return "BlockPuzzle"; }
};

}  // namespace lark
