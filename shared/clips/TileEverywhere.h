// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A letter tile of words everywhere: the letter sits in `mcLetter.tf_letter`.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class TileEverywhere : public rt::MovieClip {
public:
    TileEverywhere();

    // The face: its look (colour, state) chosen by frame.
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr circle() const { return child<rt::MovieClip>("circle"); }
    // Holds the letter field `tf_letter`.
    rt::MovieClipPtr mcLetter() const { return child<rt::MovieClip>("mcLetter"); }
    rt::TextFieldPtr tf_points() const { return child<rt::TextField>("tf_points"); }
};

}  // namespace lark
