// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Rock.h"

namespace lark {

Rock::Rock() : rt::MovieClip("Rock") {
    addFrameScript(1, [this] { frame1(); });
}

void Rock::frame1() { stop(); }

RT_SYMBOL(Rock);

}  // namespace lark
