// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// The word banner of the zedazud game; the badge `combo` and `tf_combo` show a combo.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class comboMc : public rt::MovieClip {
public:
    comboMc();

    rt::MovieClipPtr combo() const { return child<rt::MovieClip>("combo"); }
    rt::TextFieldPtr tf_combo() const { return child<rt::TextField>("tf_combo"); }
    rt::TextFieldPtr tf_word() const { return child<rt::TextField>("tf_word"); }
};

}  // namespace lark
