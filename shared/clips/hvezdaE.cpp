// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/hvezdaE.h"

namespace lark {

hvezdaE::hvezdaE() : rt::MovieClip("hvezdaE") {
    addFrameScript(1, [this] { frame1(); });
}

void hvezdaE::frame1() { stop(); }

RT_SYMBOL(hvezdaE);

}  // namespace lark
