// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Efekt2_DM.h"

namespace lark {

Efekt2_DM::Efekt2_DM() : rt::MovieClip("Efekt2_DM") {
    addFrameScript(71, [this] { frame71(); });
    addFrameScript(72, [this] { frame72(); });
    addFrameScript(73, [this] { frame73(); });
}

void Efekt2_DM::frame71() { stop(); }

void Efekt2_DM::frame72() { stop(); }

void Efekt2_DM::frame73() { stop(); }

RT_SYMBOL(Efekt2_DM);

}  // namespace lark
