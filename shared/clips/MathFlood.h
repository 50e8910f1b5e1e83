// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A number tile of the math flood.
#pragma once

#include <string>

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class MathFlood : public rt::MovieClip {
public:
    MathFlood();

    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }

    std::string className() const override { return "MathFlood"; }
};

}  // namespace lark
