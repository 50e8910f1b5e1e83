// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A formula card of the number-pairs game: played from frame 2 it shows a found pair up to frame 11; `wrong`
// plays a wrong mark from its frame 2.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class mcVzorec : public rt::MovieClip {
public:
    mcVzorec();

    // The text.
    rt::TextFieldPtr tf() const { return child<rt::TextField>("tf"); }
    rt::MovieClipPtr wrong() const { return child<rt::MovieClip>("wrong"); }
};

}  // namespace lark
