// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// One point of the score-history graph.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class mcPoint : public rt::MovieClip {
public:
    mcPoint();
};

}  // namespace lark
