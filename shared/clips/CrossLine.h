// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// The line drawn over a found word in the daily word search: it grows for ten frames and stays.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class CrossLine : public rt::MovieClip {
public:
    CrossLine();
};

}  // namespace lark
