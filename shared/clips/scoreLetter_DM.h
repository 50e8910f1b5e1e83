// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// The floating points label of the diamond mine.
#pragma once

#include <string>

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class scoreLetter_DM : public rt::MovieClip {
public:
    scoreLetter_DM();

    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }

    std::string className() const override { return "scoreLetter_DM"; }
};

}  // namespace lark
