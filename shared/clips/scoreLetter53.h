// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// The floating score of the word tower.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class scoreLetter53 : public rt::MovieClip {
public:
    scoreLetter53();

    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }
};

}  // namespace lark
