// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/mcVzorec.h"

namespace lark {

mcVzorec::mcVzorec() : rt::MovieClip("mcVzorec") {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(11, [this] { stop(); });
}

RT_SYMBOL(mcVzorec);

}  // namespace lark
