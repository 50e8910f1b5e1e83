// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/mcVzorec.h"

namespace lark {

mcVzorec::mcVzorec() : rt::MovieClip("mcVzorec") {
    addFrameScript(1, [this] { frame1(); });
    addFrameScript(11, [this] { frame11(); });
}

void mcVzorec::frame1() { stop(); }

void mcVzorec::frame11() { stop(); }

RT_SYMBOL(mcVzorec);

}  // namespace lark
