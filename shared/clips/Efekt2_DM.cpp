// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Efekt2_DM.h"

namespace lark {

Efekt2_DM::Efekt2_DM() : rt::MovieClip("Efekt2_DM") {
    addFrameScript(kEmpty, [this] { stop(); });
    addFrameScript(kNoDigs, [this] { stop(); });
    addFrameScript(kNoMovesComplete, [this] { stop(); });
}

RT_SYMBOL(Efekt2_DM);

}  // namespace lark
