// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// The diamond mine's message overlay. It rests empty on frame 71; "nodigs" (72) and "nomovescomplete" (73)
// hold their message, while "complete", "gameComplete" and "nomoves" show theirs and run back to the empty
// rest.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Efekt2_DM : public rt::MovieClip {
public:
    enum Frame { kEmpty = 71, kNoDigs = 72, kNoMovesComplete = 73 };

    Efekt2_DM();
};

}  // namespace lark
