// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A letter tile of words everywhere: the letter sits in `mcLetter.tf_letter`.
#pragma once

#include <string>

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class TileEverywhere : public rt::MovieClip {
public:
    TileEverywhere();

    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr circle() const { return child<rt::MovieClip>("circle"); }
    rt::MovieClipPtr mcLetter() const { return child<rt::MovieClip>("mcLetter"); }
    rt::TextFieldPtr tf_points() const { return child<rt::TextField>("tf_points"); }

    std::string className() const override { return "TileEverywhere"; }
};

}  // namespace lark
