// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A bonus notice of the word-building game: it plays its own frames once it is shown.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class mcBonusWorder : public rt::MovieClip {
public:
    mcBonusWorder();

    rt::TextFieldPtr tf_bonus() const { return child<rt::TextField>("tf_bonus"); }
};

}  // namespace lark
