// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/t1.h"

namespace lark {

t1::t1() : rt::MovieClip("t1") {
    addFrameScript(1, [this] { restWithMarkerHidden(); });
}

void t1::restWithMarkerHidden() {
    stop();
    if (auto marker = terc()) marker->setVisible(false);
}

RT_SYMBOL(t1);

}  // namespace lark
