// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// Symbol `scoreLetter_DM`: the floating points label of the diamond mine.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class DiamondMineScore : public rt::MovieClip {
public:
    DiamondMineScore();

    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }
};

}  // namespace lark
