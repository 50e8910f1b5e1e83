// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// The floating colour bonus of math break: it leaves its parent by itself at its frame 25.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class bonusScoreBreak_mathb : public rt::MovieClip {
public:
    enum Frame { kLeaveParent = 25 };

    bonusScoreBreak_mathb();

    // Leaves its parent by itself (the game never removes it) and stops.
    void leaveParent();
};

}  // namespace lark
