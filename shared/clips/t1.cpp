// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/t1.h"

namespace lark {

t1::t1() : rt::MovieClip("t1") {
    addFrameScript(1, [this] { frame1(); });
}

void t1::frame1() {
    stop();
    if (auto marker = terc()) marker->setVisible(false);
}

RT_SYMBOL(t1);

}  // namespace lark
