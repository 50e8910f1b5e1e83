// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/bonusScoreBreak_mathb.h"

namespace lark {

bonusScoreBreak_mathb::bonusScoreBreak_mathb() : rt::MovieClip("bonusScoreBreak_mathb") {
    addFrameScript(kLeaveParent, [this] { leaveParent(); });
}

void bonusScoreBreak_mathb::leaveParent() {
    if (auto holder = parent()) holder->removeChild(this);
    stop();
}

RT_SYMBOL(bonusScoreBreak_mathb);

}  // namespace lark
