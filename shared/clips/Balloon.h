// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A balloon of the balloon-popping grid: its frames 1 to 3 are the three colours of the body `bc`; `tf_extra`
// shows the value of a bonus balloon once the body is hidden.
#pragma once

#include <string>

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class Balloon : public rt::MovieClip {
public:
    Balloon();

    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::TextFieldPtr tf_extra() const { return child<rt::TextField>("tf_extra"); }

    std::string className() const override { return "Balloon"; }
};

}  // namespace lark
