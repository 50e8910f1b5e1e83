// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// The line drawn over a found number of the hidden-numbers grid: it grows for ten frames and stays.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class CrossLineHidden : public rt::MovieClip {
public:
    CrossLineHidden();
};

}  // namespace lark
