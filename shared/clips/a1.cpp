// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/a1.h"

namespace lark {

a1::a1() : rt::MovieClip("a1") {
    addFrameScript(1, [this] { restWithMarkerHidden(); });
}

void a1::restWithMarkerHidden() {
    stop();
    if (auto marker = terc()) marker->setVisible(false);
}

RT_SYMBOL(a1);

}  // namespace lark
