// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// The floating colour bonus of math break: it leaves its parent by itself at its frame 25.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class bonusScoreBreak_mathb : public rt::MovieClip {
public:
    bonusScoreBreak_mathb();

    void frame25();

    std::string className() const override { return "bonusScoreBreak_mathb"; }
};

}  // namespace lark
