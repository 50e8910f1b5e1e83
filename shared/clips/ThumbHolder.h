// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// One row of the latest-scores list: the game's picture `bc` (frames labelled "g" and the game number), its
// title `tf` and the score line `tfd`.
#pragma once

#include <string>

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class ThumbHolder : public rt::MovieClip {
public:
    ThumbHolder();

    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::TextFieldPtr tf() const { return child<rt::TextField>("tf"); }
    rt::TextFieldPtr tfd() const { return child<rt::TextField>("tfd"); }

    std::string className() const override { return "ThumbHolder"; }
};

}  // namespace lark
